// The pixels of an imaging bitmap: 32-bit premultiplied BGRA, top-down,
// rows without padding. Kept apart from COM and WIC so the turning is
// tested directly.
#pragma once

#include <cstdint>
#include <vector>

namespace ce::imaging {

struct PixelBuffer {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint32_t> pixels; // width x height, row by row from the top

    uint32_t At(uint32_t x, uint32_t y) const { return pixels[y * width + x]; }
};

// The number of counterclockwise quarter turns (0 to 3) of an angle in
// degrees; false when the angle is not a whole multiple of 90.
bool QuarterTurns(float angleDegrees, int* turns);

// The buffer turned counterclockwise by `turns` quarter turns (0 to 3):
// one turn makes the top-right pixel the top-left one and swaps width and
// height.
PixelBuffer TurnCounterclockwise(const PixelBuffer& source, int turns);

} // namespace ce::imaging
