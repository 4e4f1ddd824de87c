#include "ui/mem_dc.h"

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
    if (m_bValid && m_nWidth == width && m_nHeight == height)
        return TRUE;
    Release();
    return Create(reference, width, height);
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
}
