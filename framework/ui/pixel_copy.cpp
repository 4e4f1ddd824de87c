#include "ui/pixel_copy.h"

#include <algorithm>
#include <cstring>

namespace {

// The colour bits of a pixel; the fourth byte is not part of its colour.
constexpr uint32_t kColourBits = 0x00FFFFFF;

} // namespace

CUL2DPixels32 PixelsOfSection(void* bits, int width, int height, bool bottomUp) {
    CUL2DPixels32 pixels;
    if (!bits || width <= 0 || height <= 0)
        return pixels;
    const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(width) * sizeof(uint32_t);
    uint8_t* first = static_cast<uint8_t*>(bits);
    pixels.top = bottomUp ? first + (height - 1) * rowBytes : first;
    pixels.pitch = bottomUp ? -rowBytes : rowBytes;
    pixels.width = width;
    pixels.height = height;
    return pixels;
}

bool ClipPixelBlit(CUL2DPixelBlit* blit, const CUL2DPixels32& destination,
                   const CUL2DPixels32& source, const RECT& clip) {
    CUL2DPixelBlit& b = *blit;
    if (b.w <= 0 || b.h <= 0)
        return false;
    // The destination rectangle, cut to the destination and the clip, and
    // to where the source exists (moved into destination pixels). 64-bit
    // sums: a caller's coordinates may lie anywhere.
    const int64_t dx = static_cast<int64_t>(b.x) - b.sx;
    const int64_t dy = static_cast<int64_t>(b.y) - b.sy;
    const int64_t left =
        std::max({static_cast<int64_t>(b.x), int64_t{0}, static_cast<int64_t>(clip.left), dx});
    const int64_t top =
        std::max({static_cast<int64_t>(b.y), int64_t{0}, static_cast<int64_t>(clip.top), dy});
    const int64_t right =
        std::min({static_cast<int64_t>(b.x) + b.w, static_cast<int64_t>(destination.width),
                  static_cast<int64_t>(clip.right), dx + source.width});
    const int64_t bottom =
        std::min({static_cast<int64_t>(b.y) + b.h, static_cast<int64_t>(destination.height),
                  static_cast<int64_t>(clip.bottom), dy + source.height});
    if (left >= right || top >= bottom)
        return false;
    b = CUL2DPixelBlit{static_cast<int>(left),         static_cast<int>(top),
                       static_cast<int>(right - left), static_cast<int>(bottom - top),
                       static_cast<int>(left - dx),    static_cast<int>(top - dy)};
    return true;
}

void CopyPixels(const CUL2DPixels32& destination, const CUL2DPixels32& source,
                const CUL2DPixelBlit& blit, const RECT& clip) {
    CUL2DPixelBlit b = blit;
    if (!ClipPixelBlit(&b, destination, source, clip))
        return;
    const size_t bytes = static_cast<size_t>(b.w) * sizeof(uint32_t);
    // Within one picture a copy downwards must take the lowest row first,
    // so no row is overwritten before it is read.
    const bool upwards = destination.top == source.top && b.y > b.sy;
    for (int i = 0; i < b.h; ++i) {
        const int row = upwards ? b.h - 1 - i : i;
        std::memmove(destination.Row(b.y + row) + b.x, source.Row(b.sy + row) + b.sx, bytes);
    }
}

void CopyKeyedPixels(const CUL2DPixels32& destination, const CUL2DPixels32& source,
                     const CUL2DPixelBlit& blit, const RECT& clip, COLORREF key) {
    CUL2DPixelBlit b = blit;
    if (!ClipPixelBlit(&b, destination, source, clip))
        return;
    const uint32_t keyPixel = PixelOfColour(key);
    for (int row = 0; row < b.h; ++row) {
        uint32_t* to = destination.Row(b.y + row) + b.x;
        const uint32_t* from = source.Row(b.sy + row) + b.sx;
        for (int i = 0; i < b.w; ++i) {
            const uint32_t pixel = from[i];
            if ((pixel & kColourBits) != keyPixel)
                to[i] = pixel;
        }
    }
}
