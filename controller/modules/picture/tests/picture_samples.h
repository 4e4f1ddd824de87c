// What the picture tests read back from a surface: every pixel, copied
// while the surface is open, with the checks the tests make on them.
#pragma once

#include "picture/picture_fit.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace picture {
// Failures name the rectangle.
std::ostream& operator<<(std::ostream& out, const FitRect& rect);
} // namespace picture

namespace picture_test {

struct SurfaceShot {
    bool opened = false;
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels; // row by row from the top

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The smallest rectangle holding every pixel for which `inside` holds
    // (empty when none does).
    picture::FitRect Bounds(const std::function<bool(COLORREF)>& inside) const;
    bool AllAre(COLORREF colour) const;
};

// The pixels of a device context's width x height area.
SurfaceShot TakeShot(HDC dc, int width, int height);
// Opens the shared surface of a token as this process's own DC and takes
// its pixels; `opened` false when the token opens nothing.
SurfaceShot TakeShot(uint32_t token);

// A pixel of a drawn picture rather than of the black around it.
bool IsPicturePixel(COLORREF colour);

} // namespace picture_test
