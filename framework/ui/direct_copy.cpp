#include "ui/direct_copy.h"

#include "ui/mem_dc.h"

namespace {

// What a DC's pixels are and where it lets a copy draw.
struct DcPixels {
    CUL2DPixels32 pixels;
    RECT clip; // in the surface's pixels
};

// Whether the DC's logical coordinates are its surface's pixels.
bool MapsOneToOne(HDC dc) {
    POINT viewport = {}, window = {};
    return GetMapMode(dc) == MM_TEXT && GetGraphicsMode(dc) == GM_COMPATIBLE &&
           GetLayout(dc) == 0 && GetViewportOrgEx(dc, &viewport) && GetWindowOrgEx(dc, &window) &&
           viewport.x == 0 && viewport.y == 0 && window.x == 0 && window.y == 0;
}

// The known pixels of a library surface that maps them one to one.
const CUL2DPixels32* KnownPixels(CDC* dc) {
    const auto* surface = dynamic_cast<const CUL2DMemDC*>(dc);
    const CUL2DPixels32* pixels = surface ? surface->Pixels() : nullptr;
    return pixels && MapsOneToOne(surface->GetSafeHdc()) ? pixels : nullptr;
}

// The DC's clip as one rectangle: the whole surface without a clip region,
// the region's one rectangle, or an empty one for an empty region; false
// for a region of several rectangles.
bool ClipOf(HDC dc, const CUL2DPixels32& pixels, RECT* clip) {
    *clip = RECT{0, 0, pixels.width, pixels.height};
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (!region)
        return false;
    bool known = false;
    switch (GetClipRgn(dc, region)) {
    case 0: // no clip region
        known = true;
        break;
    case 1: {
        RECT box;
        const int kind = GetRgnBox(region, &box);
        if (kind == NULLREGION) {
            *clip = RECT{};
            known = true;
        } else if (kind == SIMPLEREGION) {
            *clip = box;
            known = true;
        }
        break;
    }
    default:
        break;
    }
    DeleteObject(region);
    return known;
}

bool DestinationOf(CDC* dc, int w, int h, DcPixels* out) {
    // GDI takes a negative size as the rectangle on the other side.
    if (w <= 0 || h <= 0)
        return false;
    const CUL2DPixels32* pixels;
    pixels = KnownPixels(dc);
    if (!pixels || !ClipOf(dc->GetSafeHdc(), *pixels, &out->clip))
        return false;
    out->pixels = *pixels;
    // GDI may still be drawing into the surfaces.
    GdiFlush();
    return true;
}

} // namespace

bool CopyPixelsDirect(CDC* dc, int x, int y, int w, int h, const CUL2DPixels32& source, int sx,
                      int sy) {
    DcPixels to;
    if (!source.top || !DestinationOf(dc, w, h, &to))
        return false;
    CopyPixels(to.pixels, source, CUL2DPixelBlit{x, y, w, h, sx, sy}, to.clip);
    return true;
}

bool CopyDcDirect(CDC* dc, int x, int y, int w, int h, CDC* source, int sx, int sy) {
    const CUL2DPixels32* from = KnownPixels(source);
    return from && CopyPixelsDirect(dc, x, y, w, h, *from, sx, sy);
}

bool CopyKeyedPixelsDirect(CDC* dc, int x, int y, int w, int h, const CUL2DPixels32& source, int sx,
                           int sy, COLORREF key) {
    if (!source.top || sx < 0 || sy < 0 || w > source.width - sx || h > source.height - sy)
        return false;
    DcPixels to;
    if (!DestinationOf(dc, w, h, &to) || to.pixels.top == source.top)
        return false;
    CopyKeyedPixels(to.pixels, source, CUL2DPixelBlit{x, y, w, h, sx, sy}, to.clip, key);
    return true;
}
