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

// The format's pixels are the usual 32-bit ones.
bool HasUsualPixels(const ScreenFormat& format) {
    if (format.header.biBitCount != 32)
        return false;
    return format.header.biCompression == BI_RGB ||
           (format.masks[0] == 0x00FF0000 && format.masks[1] == 0x0000FF00 &&
            format.masks[2] == 0x000000FF);
}

} // namespace

HBITMAP CreateScreenBitmap(int width, int height, CUL2DPixels32* pixels) {
    if (pixels)
        *pixels = CUL2DPixels32{};
    HDC screen = GetDC(nullptr);
    if (!screen)
        return nullptr;
    ScreenFormat format;
    HBITMAP bitmap = nullptr;
    if (!ReadScreenFormat(screen, &format)) {
        bitmap = CreateCompatibleBitmap(screen, width, height);
    } else {
        // A DIB section, which GDI selects into a DC much faster than a
        // device-dependent bitmap; bottom-up, as its pixels below say.
        const bool usual = HasUsualPixels(format);
        // The usual 32-bit pixels described as plain RGB, the form GDI
        // copies to the screen without looking at colour masks.
        if (usual)
            format.header.biCompression = BI_RGB;
        format.header.biWidth = width;
        format.header.biHeight = height;
        format.header.biPlanes = 1;
        format.header.biSizeImage = 0;
        void* bits = nullptr;
        bitmap = CreateDIBSection(screen, reinterpret_cast<const BITMAPINFO*>(&format),
                                  DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap && pixels && usual)
            *pixels = PixelsOfSection(bits, width, height, true);
    }
    ReleaseDC(nullptr, screen);
    return bitmap;
}

HBITMAP MakeScreenCopy(HBITMAP source, CUL2DPixels32* pixels) {
    if (pixels)
        *pixels = CUL2DPixels32{};
    BITMAP info{};
    if (!source || GetObjectW(source, sizeof info, &info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0)
        return nullptr;
    CUL2DPixels32 copyPixels;
    HBITMAP copy = CreateScreenBitmap(info.bmWidth, info.bmHeight, &copyPixels);
    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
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
    if (copy && pixels)
        *pixels = copyPixels;
    return copy;
}
