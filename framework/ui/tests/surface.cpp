#include "surface.h"

namespace {

HBITMAP MakeDib(int width, int height, int bits, void** pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0);
}

uint32_t ToDib(COLORREF c) {
    return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

} // namespace

CTestSurface::CTestSurface(int width, int height, COLORREF fill)
    : m_width(width), m_height(height) {
    void* bits = nullptr;
    m_bitmap = MakeDib(width, height, 32, &bits);
    m_bits = static_cast<uint32_t*>(bits);
    m_dc.CreateCompatibleDC(nullptr);
    m_old = m_dc.SelectObject(static_cast<HGDIOBJ>(m_bitmap));
    Fill(fill);
}

CTestSurface::~CTestSurface() {
    m_dc.SelectObject(m_old);
    m_dc.DeleteDC();
    DeleteObject(m_bitmap);
}

COLORREF CTestSurface::Pixel(int x, int y) const {
    GdiFlush();
    const uint32_t p = m_bits[y * m_width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void CTestSurface::Fill(COLORREF colour) {
    GdiFlush();
    for (int i = 0; i < m_width * m_height; ++i)
        m_bits[i] = ToDib(colour);
}

void CTestSurface::Paint(COLORREF (*colour)(int x, int y)) {
    GdiFlush();
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_bits[y * m_width + x] = ToDib(colour(x, y));
}

bool CTestSurface::AllPixels(COLORREF colour) const {
    GdiFlush();
    for (int i = 0; i < m_width * m_height; ++i)
        if (m_bits[i] != ToDib(colour))
            return false;
    return true;
}

HBITMAP MakeBitmap(int width, int height, COLORREF (*colour)(int x, int y)) {
    void* bits = nullptr;
    HBITMAP bitmap = MakeDib(width, height, 24, &bits);
    if (!bitmap)
        return nullptr;
    const int stride = (width * 3 + 3) & ~3;
    auto* row = static_cast<uint8_t*>(bits);
    for (int y = 0; y < height; ++y, row += stride) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, y);
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    GdiFlush();
    return bitmap;
}
