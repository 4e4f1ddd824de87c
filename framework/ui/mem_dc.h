// An off-screen drawing surface: a memory DC with its own bitmap, made on
// demand compatible with another DC. Pass a window or screen DC as the
// reference: a bitmap compatible with a plain memory DC is monochrome.
#pragma once

#include <afxwin.h>

class CUL2DMemDC : public CDC {
  public:
    CUL2DMemDC() = default;
    ~CUL2DMemDC() override;
    CUL2DMemDC(const CUL2DMemDC&) = delete;
    CUL2DMemDC& operator=(const CUL2DMemDC&) = delete;

    // A width x height surface, content undefined until drawn. FALSE when
    // the surface exists already (release it first for a new size) or when
    // the DC or the bitmap cannot be made; a failure leaves nothing behind.
    BOOL Create(CDC* reference, int width, int height);
    // Keeps the surface when it has this size already, with what was drawn
    // in it; otherwise makes it anew at this size. FALSE as Create.
    BOOL Fit(CDC* reference, int width, int height);
    void Release();
    bool IsValid() const { return m_bValid; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

  private:
    CBitmap m_bitmap;
    HGDIOBJ m_hOldBitmap = nullptr; // selected before m_bitmap
    bool m_bValid = false;
    int m_nWidth = 0, m_nHeight = 0;
};
