// The pixels of a 24-bit picture (blue, green, red bytes per pixel) as
// plain memory, addressed from the top row down whatever order its rows
// are stored in: a bottom-up DIB section has a negative pitch.
#pragma once

#include <cstddef>
#include <cstdint>

struct CUL2DPixels24 {
    uint8_t* top = nullptr; // the first byte of the top row
    ptrdiff_t pitch = 0;    // bytes from one row to the row below it
    int width = 0;
    int height = 0;

    uint8_t* Row(int y) const { return top + y * pitch; }
    uint8_t* At(int x, int y) const { return Row(y) + 3 * x; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    bool SameSize(const CUL2DPixels24& other) const {
        return width == other.width && height == other.height;
    }
};
