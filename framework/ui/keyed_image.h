// A bitmap's colour-keyed form for one key, made once: a monochrome mask
// (set where the bitmap has the key) and a copy of the bitmap with the key
// turned black. Drawn with the mask ANDed in and the copy ORed over, it
// leaves the destination untouched under the key and copies every other
// pixel: the result of TransparentImage, in two plain blits instead of the
// temporary bitmaps and four blits TransparentImage makes on every call.
#pragma once

#include <windows.h>

class CUL2DKeyedImage {
  public:
    // Check IsValid: false when a bitmap or a DC cannot be made.
    CUL2DKeyedImage(HBITMAP source, COLORREF key);
    ~CUL2DKeyedImage();
    CUL2DKeyedImage(const CUL2DKeyedImage&) = delete;
    CUL2DKeyedImage& operator=(const CUL2DKeyedImage&) = delete;

    bool IsValid() const { return m_bValid; }
    bool IsFor(HBITMAP source, COLORREF key) const { return m_source == source && m_key == key; }
    HBITMAP Source() const { return m_source; }
    // Whether (sx, sy, w, h) lies inside the bitmap: only then does Draw
    // give what TransparentImage gives.
    bool Holds(int sx, int sy, int w, int h) const;
    // (sx, sy, w, h) of the bitmap to (x, y) of `dc`; the DC's text and
    // background colours are restored.
    BOOL Draw(HDC dc, int x, int y, int w, int h, int sx, int sy) const;

  private:
    HBITMAP m_source;
    COLORREF m_key;
    SIZE m_size = {};
    HBITMAP m_mask = nullptr;
    HBITMAP m_inked = nullptr; // the bitmap with the key turned black
    HDC m_maskDc = nullptr;
    HDC m_inkedDc = nullptr;
    HGDIOBJ m_oldMask = nullptr;
    HGDIOBJ m_oldInked = nullptr;
    bool m_bValid = false;
};
