// The common base of every element of a UI-library window: a rectangle in
// window pixels and whether it is shown. Elements have no virtual
// operations. Every setter that can alter what an element draws marks the
// change (ui/drawing_changes.h).
#pragma once

#include "ui/drawing_changes.h"

class CUL2DElement {
  public:
    void SetPos(int x, int y) {
        AssignDrawn(m_x, x);
        AssignDrawn(m_y, y);
    }
    void SetSize(int w, int h) {
        AssignDrawn(m_width, w);
        AssignDrawn(m_height, h);
    }
    void SetVisible(bool on) { AssignDrawn(m_bVisible, on); }
    void Show() { AssignDrawn(m_bVisible, true); }
    void Hide() { AssignDrawn(m_bVisible, false); }
    bool IsVisible() const { return m_bVisible; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

  protected:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_bVisible = true;
};
