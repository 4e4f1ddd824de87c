// Off-screen pixels for the drawing tests: a 32-bit DIB section in a
// memory DC wrapped as a CDC, and bitmaps of known colours.
#pragma once

#include <afxwin.h>

#include <cstdint>

class CTestSurface {
  public:
    CTestSurface(int width, int height, COLORREF fill);
    ~CTestSurface();
    CTestSurface(const CTestSurface&) = delete;
    CTestSurface& operator=(const CTestSurface&) = delete;

    CDC* DC() { return &m_dc; }
    COLORREF Pixel(int x, int y) const;
    void Fill(COLORREF colour);
    // Pixel (x, y) becomes colour(x, y).
    void Paint(COLORREF (*colour)(int x, int y));
    // True when every pixel still has `colour`.
    bool AllPixels(COLORREF colour) const;

  private:
    int m_width, m_height;
    uint32_t* m_bits = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    CDC m_dc;
};

// A 24-bit DIB section whose pixel (x, y) is colour(x, y); the caller owns it.
HBITMAP MakeBitmap(int width, int height, COLORREF (*colour)(int x, int y));
