#include "ui/mem_dc.h"

#include "ui/screen_bitmap.h"

CUL2DMemDC::~CUL2DMemDC() {
    Release();
}

BOOL CUL2DMemDC::Create(CDC* reference, int width, int height) {
    if (m_bValid)
        return FALSE;
    if (!CreateCompatibleDC(reference))
        return FALSE;
    // Without a reference the surface matches the screen, as the DC does.
    HDC screen = reference ? nullptr : ::GetDC(nullptr);
    const HBITMAP bitmap =
        ::CreateCompatibleBitmap(reference ? reference->GetSafeHdc() : screen, width, height);
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return Adopt(bitmap, width, height);
}

BOOL CUL2DMemDC::Adopt(HBITMAP bitmap, int width, int height) {
    if (!bitmap || !m_bitmap.Attach(bitmap)) {
        if (bitmap)
            ::DeleteObject(bitmap);
        DeleteDC();
        return FALSE;
    }
    m_hOldBitmap = SelectObject(static_cast<HGDIOBJ>(bitmap));
    if (!m_hOldBitmap) {
        m_bitmap.DeleteObject();
        DeleteDC();
        return FALSE;
    }
    m_bValid = true;
    m_nWidth = width;
    m_nHeight = height;
    return TRUE;
}

BOOL CUL2DMemDC::Fit(CDC* reference, int width, int height) {
    if (m_bValid && !m_bOwnPixels && m_nWidth == width && m_nHeight == height)
        return TRUE;
    Release();
    return Create(reference, width, height);
}

BOOL CUL2DMemDC::FitPixels(int width, int height) {
    if (m_bValid && m_bOwnPixels && m_nWidth == width && m_nHeight == height)
        return TRUE;
    Release();
    if (width <= 0 || height <= 0 || !CreateCompatibleDC(nullptr))
        return FALSE;
    CUL2DPixels32 pixels;
    if (!Adopt(CreateScreenBitmap(width, height, &pixels), width, height))
        return FALSE;
    m_bOwnPixels = true;
    m_pixels = pixels;
    return TRUE;
}

const CUL2DPixels32* CUL2DMemDC::Pixels() const {
    if (!m_bValid || !m_pixels.top ||
        ::GetCurrentObject(m_hDC, OBJ_BITMAP) != m_bitmap.GetSafeHandle())
        return nullptr;
    return &m_pixels;
}

void CUL2DMemDC::Release() {
    if (!m_bValid)
        return;
    SelectObject(m_hOldBitmap);
    m_hOldBitmap = nullptr;
    m_bitmap.DeleteObject();
    DeleteDC();
    m_bValid = false;
    m_nWidth = m_nHeight = 0;
    m_bOwnPixels = false;
    m_pixels = CUL2DPixels32{};
}
