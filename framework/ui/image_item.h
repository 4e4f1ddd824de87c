// A picture on the window, or one frame of a strip of equal frames side by
// side: icons, status marks and the row of small status images.
#pragma once

#include "ui/element.h"

#include <afxwin.h>

class CUL2DImageTable;

class CUL2DImageItem : public CUL2DElement {
  public:
    void SetFrameCount(int n) { AssignDrawn(m_nFrameCount, n); }
    void SetAlternativeImage(int id) { AssignDrawn(m_nAlternativeImage, id); }
    void SetImage(int id) { AssignDrawn(m_nImage, id); }
    // Not range-checked here; the window keeps the frame below the count.
    void SetFrame(int n) { AssignDrawn(m_nFrame, n); }
    void SetTransparent(bool on) { AssignDrawn(m_bTransparent, on); }
    void SetColourKey(COLORREF key) { AssignDrawn(m_crKey, key); }
    void SetSelector(bool on) { AssignDrawn(m_bSelector, on); }

    int GetFrameCount() const { return m_nFrameCount; }
    int GetImage() const { return m_nImage; }
    int GetFrame() const { return m_nFrame; }

    // Draws the current frame at the item's position (its size is not
    // used). Nothing is drawn when hidden or without frames.
    void Draw(CDC* dc, CUL2DImageTable* table);
    void DrawAt(CDC* dc, int x, int y, CUL2DImageTable* table);

  private:
    int m_nFrameCount = 0;
    int m_nAlternativeImage = 0;
    int m_nImage = 0;
    int m_nFrame = 0;
    bool m_bTransparent = false;
    bool m_bSelector = false;
    COLORREF m_crKey = 0;
};
