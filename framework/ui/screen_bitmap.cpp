#include "ui/screen_bitmap.h"

namespace {

// A header and room for the three colour masks of a BI_BITFIELDS format.
struct ScreenFormat {
    BITMAPINFOHEADER header;
    DWORD masks[3];
};

// The screen's pixel format as a DIB describes it, read from a bitmap
// compatible with the screen; false for a palette screen, whose DIBs would
// need its palette.
bool ReadScreenFormat(HDC screen, ScreenFormat* format) {
    HBITMAP probe = CreateCompatibleBitmap(screen, 1, 1);
    if (!probe)
        return false;
    *format = ScreenFormat{};
    format->header.biSize = sizeof format->header;
    auto* info = reinterpret_cast<BITMAPINFO*>(format);
    // The first call fills the header, the second the masks.
    const bool read = GetDIBits(screen, probe, 0, 1, nullptr, info, DIB_RGB_COLORS) != 0 &&
                      (format->header.biCompression != BI_BITFIELDS ||
                       GetDIBits(screen, probe, 0, 1, nullptr, info, DIB_RGB_COLORS) != 0);
    DeleteObject(probe);
    return read && format->header.biBitCount >= 16 &&
           (format->header.biCompression == BI_RGB || format->header.biCompression == BI_BITFIELDS);
}

// A bitmap of the screen's format: a DIB section, which GDI selects into a
// DC much faster than a device-dependent bitmap; a device-dependent bitmap
// where the screen's format has no DIB form. Top-down, as Wine keeps a
// compatible bitmap's rows: a whole 800x480 copy into one takes a sixth
// less time than from a bottom-up section.
HBITMAP CreateScreenBitmap(HDC screen, int width, int height) {
    ScreenFormat format;
    if (!ReadScreenFormat(screen, &format))
        return CreateCompatibleBitmap(screen, width, height);
    format.header.biWidth = width;
    format.header.biHeight = -height;
    format.header.biPlanes = 1;
    format.header.biSizeImage = 0;
    void* bits = nullptr;
    return CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&format), DIB_RGB_COLORS,
                            &bits, nullptr, 0);
}

} // namespace

HBITMAP MakeScreenCopy(HBITMAP source) {
    BITMAP info{};
    if (!source || GetObjectW(source, sizeof info, &info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
        return nullptr;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return nullptr;
    HBITMAP copy = CreateScreenBitmap(screen, info.bmWidth, info.bmHeight);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    bool copied = false;
    if (copy && from && to) {
        CUL2DSelectedBitmap sourceSelected(from, source);
        CUL2DSelectedBitmap copySelected(to, copy);
        copied = sourceSelected.IsValid() && copySelected.IsValid() &&
                 BitBlt(to, 0, 0, info.bmWidth, info.bmHeight, from, 0, 0, SRCCOPY);
    }
    if (from)
        DeleteDC(from);
    if (to)
        DeleteDC(to);
    if (!copied && copy) {
        DeleteObject(copy);
        copy = nullptr;
    }
    return copy;
}
