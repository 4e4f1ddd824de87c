// Bitmaps in the screen's own format. A bitmap file loads as a 24-bit DIB,
// and every blit of one to a surface of the screen's format converts each
// pixel; a copy made once in the screen's format is blitted as a plain
// copy.
#pragma once

#include <windows.h>

// A bitmap in the screen's format (a DIB section where the format has a DIB
// form) holding the same pixels as `source`, which must not be selected
// into a DC; NULL when it cannot be made.
HBITMAP MakeScreenCopy(HBITMAP source);

// One bitmap selected into a memory DC for the scope.
class CUL2DSelectedBitmap {
  public:
    CUL2DSelectedBitmap(HDC dc, HBITMAP bitmap)
        : m_dc(dc), m_old(dc && bitmap ? SelectObject(dc, bitmap) : nullptr) {}
    ~CUL2DSelectedBitmap() {
        if (IsValid())
            SelectObject(m_dc, m_old);
    }
    CUL2DSelectedBitmap(const CUL2DSelectedBitmap&) = delete;
    CUL2DSelectedBitmap& operator=(const CUL2DSelectedBitmap&) = delete;

    bool IsValid() const { return m_old != nullptr && m_old != HGDI_ERROR; }

  private:
    HDC m_dc;
    HGDIOBJ m_old;
};
