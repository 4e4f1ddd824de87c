#include "imaging_pixels.h"

#include <cmath>

namespace ce::imaging {

bool QuarterTurns(float angleDegrees, int* turns) {
    if (!std::isfinite(angleDegrees))
        return false;
    const float quarters = angleDegrees / 90.0f;
    const float whole = std::round(quarters);
    if (whole != quarters || std::fabs(whole) > 1.0e6f)
        return false;
    const int remainder = static_cast<int>(whole) % 4;
    *turns = remainder < 0 ? remainder + 4 : remainder;
    return true;
}

PixelBuffer TurnCounterclockwise(const PixelBuffer& source, int turns) {
    turns = ((turns % 4) + 4) % 4;
    if (turns == 0)
        return source;
    const uint32_t w = source.width;
    const uint32_t h = source.height;
    PixelBuffer turned;
    turned.width = turns == 2 ? w : h;
    turned.height = turns == 2 ? h : w;
    turned.pixels.resize(source.pixels.size());
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            uint32_t tx = 0;
            uint32_t ty = 0;
            switch (turns) {
            case 1: // the top edge becomes the left edge, read upwards
                tx = y;
                ty = w - 1 - x;
                break;
            case 2:
                tx = w - 1 - x;
                ty = h - 1 - y;
                break;
            default: // three quarters counterclockwise: one clockwise
                tx = h - 1 - y;
                ty = x;
                break;
            }
            turned.pixels[ty * turned.width + tx] = source.At(x, y);
        }
    }
    return turned;
}

} // namespace ce::imaging
