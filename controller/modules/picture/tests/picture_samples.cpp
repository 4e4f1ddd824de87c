#include "picture_samples.h"

#include <ce/shared_surface.h>

#include <algorithm>

namespace picture {
std::ostream& operator<<(std::ostream& out, const FitRect& rect) {
    return out << "{" << rect.left << ", " << rect.top << ", " << rect.width << "x" << rect.height
               << "}";
}
} // namespace picture

namespace picture_test {

picture::FitRect SurfaceShot::Bounds(const std::function<bool(COLORREF)>& inside) const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!inside(At(x, y)))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return picture::FitRect{};
    return picture::FitRect{left, top, right - left + 1, bottom - top + 1};
}

bool SurfaceShot::AllAre(COLORREF colour) const {
    return !pixels.empty() &&
           std::all_of(pixels.begin(), pixels.end(), [colour](COLORREF c) { return c == colour; });
}

SurfaceShot TakeShot(HDC dc, int width, int height) {
    SurfaceShot shot;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP copy = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC target = CreateCompatibleDC(dc);
    if (copy != nullptr && target != nullptr) {
        HGDIOBJ old = SelectObject(target, copy);
        if (BitBlt(target, 0, 0, width, height, dc, 0, 0, SRCCOPY)) {
            GdiFlush();
            shot.opened = true;
            shot.width = width;
            shot.height = height;
            const auto* bgra = static_cast<const uint32_t*>(bits);
            shot.pixels.reserve(static_cast<size_t>(width) * height);
            for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
                const uint32_t pixel = bgra[i];
                shot.pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
            }
        }
        SelectObject(target, old);
    }
    if (target != nullptr)
        DeleteDC(target);
    if (copy != nullptr)
        DeleteObject(copy);
    return shot;
}

SurfaceShot TakeShot(uint32_t token) {
    ce::SharedSurfaceView view;
    if (!view.Open(token))
        return SurfaceShot{};
    return TakeShot(view.GetDC(), view.Width(), view.Height());
}

bool IsPicturePixel(COLORREF colour) {
    return GetRValue(colour) > 96 || GetGValue(colour) > 96 || GetBValue(colour) > 96;
}

} // namespace picture_test
