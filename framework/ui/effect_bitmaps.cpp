#include "ui/effect_bitmaps.h"

#include <algorithm>

HBITMAP CreateDib24(HDC dc, int w, int h) {
    if (w <= 0 || h <= 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

bool SameBitmapShape(const BITMAP& a, const BITMAP& b) {
    return a.bmBitsPixel == b.bmBitsPixel && a.bmPlanes == b.bmPlanes && a.bmWidth == b.bmWidth &&
           a.bmHeight == b.bmHeight;
}

HBITMAP CaptureScreen(RECT r) {
    if (IsRectEmpty(&r))
        return nullptr;
    HDC screen = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
    if (!screen)
        return nullptr;
    const LONG left = std::max<LONG>(r.left, 0), top = std::max<LONG>(r.top, 0);
    const LONG right = std::min<LONG>(r.right, GetDeviceCaps(screen, HORZRES));
    const LONG bottom = std::min<LONG>(r.bottom, GetDeviceCaps(screen, VERTRES));
    HBITMAP bitmap = nullptr;
    if (right > left && bottom > top) {
        const int w = right - left, h = bottom - top;
        bitmap = CreateCompatibleBitmap(screen, w, h);
        HDC memory = bitmap ? CreateCompatibleDC(screen) : nullptr;
        HGDIOBJ old = memory ? SelectObject(memory, bitmap) : nullptr;
        const bool copied = old && BitBlt(memory, 0, 0, w, h, screen, left, top, SRCCOPY);
        if (old)
            SelectObject(memory, old);
        if (memory)
            DeleteDC(memory);
        if (!copied && bitmap) {
            DeleteObject(bitmap);
            bitmap = nullptr;
        }
    }
    DeleteDC(screen);
    return bitmap;
}
