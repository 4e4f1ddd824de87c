// Copies between 32-bit pixel buffers done by the CPU in one pass, with the
// clipping GDI gives a BitBlt: what the image table and the window use to
// copy between their own DIB sections instead of going through GDI. A
// colour-keyed copy is TransparentImage's result in one pass, where GDI
// needs two blits through a mask.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// A 32-bit picture (blue, green, red and an unused byte per pixel) as plain
// memory, addressed from the top row down whatever order its rows are
// stored in: a bottom-up DIB section has a negative pitch.
struct CUL2DPixels32 {
    uint8_t* top = nullptr; // the first byte of the top row
    ptrdiff_t pitch = 0;    // bytes from one row to the row below it
    int width = 0;
    int height = 0;

    uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(top + y * pitch); }
};

// The pixels of a 32-bit DIB section as its maker knows them: `bits` as
// CreateDIBSection returned them, rows stored bottom-up or top-down. (A
// DIB section's description tells its height without its sign, so only
// its maker knows the order of its rows.)
CUL2DPixels32 PixelsOfSection(void* bits, int width, int height, bool bottomUp);

// w x h taken at (sx, sy) of the source to (x, y) of the destination.
struct CUL2DPixelBlit {
    int x, y, w, h;
    int sx, sy;
};

// The blit cut to what GDI draws of it: the part whose destination lies in
// the destination's bounds and in `clip` (destination pixels) and whose
// source lies in the source's bounds. False when nothing is left.
bool ClipPixelBlit(CUL2DPixelBlit* blit, const CUL2DPixels32& destination,
                   const CUL2DPixels32& source, const RECT& clip);

// SRCCOPY: the source's pixels replace the destination's. Source and
// destination may be the same picture, overlapping.
void CopyPixels(const CUL2DPixels32& destination, const CUL2DPixels32& source,
                const CUL2DPixelBlit& blit, const RECT& clip);

// TransparentImage: every source pixel whose colour is `key` leaves the
// destination's pixel as it was, every other replaces it. Source and
// destination must be different pictures.
void CopyKeyedPixels(const CUL2DPixels32& destination, const CUL2DPixels32& source,
                     const CUL2DPixelBlit& blit, const RECT& clip, COLORREF key);

// A COLORREF as the pixel value of a 32-bit picture.
constexpr uint32_t PixelOfColour(COLORREF colour) {
    return (static_cast<uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}
