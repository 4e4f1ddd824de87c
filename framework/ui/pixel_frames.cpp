#include "ui/pixel_frames.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

constexpr double kPi = 3.14159265358979323846;

bool Usable(const CUL2DPixels24& a, const CUL2DPixels24& out) {
    return a.top && out.top && a.width > 0 && a.height > 0 && a.SameSize(out);
}
bool Usable(const CUL2DPixels24& a, const CUL2DPixels24& b, const CUL2DPixels24& out) {
    return Usable(a, out) && Usable(b, out);
}

size_t RowBytes(const CUL2DPixels24& pixels) {
    return static_cast<size_t>(pixels.width) * 3;
}

void CopyPixel(const uint8_t* from, uint8_t* to) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// A turn in 8.8 fixed point: (x, y) goes to (x cos - y sin, x sin + y cos),
// clockwise on a screen whose y grows downwards.
struct Turn {
    explicit Turn(int degrees)
        : cosine(static_cast<int>(std::lround(std::cos(degrees * kPi / 180) * 256))),
          sine(static_cast<int>(std::lround(std::sin(degrees * kPi / 180) * 256))) {}
    int cosine, sine;
};

// Where the turn moves (x, y) of the area, or the pixel right of that.
// Outside the output: nothing.
uint8_t* TurnedPixel(const CUL2DPixels24& out, const Turn& turn, int x, int y, bool beside) {
    const int cx = out.width / 2, cy = out.height / 2;
    const int dx = x - cx, dy = y - cy;
    // Arithmetic shifts: the turned offsets round towards minus infinity.
    const int tx = cx + ((dx * turn.cosine - dy * turn.sine) >> 8) + (beside ? 1 : 0);
    const int ty = cy + ((dx * turn.sine + dy * turn.cosine) >> 8);
    return out.Contains(tx, ty) ? out.At(tx, ty) : nullptr;
}

// Copies every pixel that `each` hands out to where the turn moves it and
// to the pixel right of that: first all the copies beside, then all the
// copies in place, so a copy beside only fills a hole of the turned
// picture and never covers a pixel's own place.
template <class Each> void PlotTurned(const CUL2DPixels24& out, const Turn& turn, Each each) {
    for (bool beside : {true, false})
        each([&](int x, int y, const uint8_t* colour) {
            if (uint8_t* to = TurnedPixel(out, turn, x, y, beside))
                CopyPixel(colour, to);
        });
}

// The nearest-pixel steps (8.8 fixed point) that scale a picture of
// `full` pixels down to `zoomed`.
int ZoomStep(int full, int zoomed) {
    return (full << 8) / zoomed;
}

int ClampSize(int size, int full) {
    return std::max(0, std::min(size, full));
}

int ShrunkSize(int full, int frame, int frames) {
    return full - full * frame / frames;
}

} // namespace

void CrossFadeBlend(const uint8_t* target, const uint8_t* current, uint8_t* out, size_t count,
                    int alpha) {
    uint8_t weighted[256];
    uint8_t remaining[256];
    for (int v = 0; v < 256; ++v) {
        weighted[v] = static_cast<uint8_t>((alpha * v) >> 8);
        remaining[v] = static_cast<uint8_t>((v * (255 - alpha)) >> 8);
    }
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<uint8_t>(weighted[target[i]] + remaining[current[i]]);
}

bool BlendRows(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
               int alpha) {
    if (!Usable(fresh, old, out))
        return false;
    alpha = std::max(0, std::min(alpha, 255));
    const size_t bytes = RowBytes(out);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* n = fresh.Row(y);
        const uint8_t* o = old.Row(y);
        uint8_t* d = out.Row(y);
        for (size_t i = 0; i < bytes; ++i)
            d[i] = static_cast<uint8_t>((alpha * n[i] + (255 - alpha) * o[i]) >> 8);
    }
    return true;
}

bool BlendRowsByTable(const CUL2DPixels24& fresh, const CUL2DPixels24& old,
                      const CUL2DPixels24& out, int alpha) {
    if (!Usable(fresh, old, out))
        return false;
    alpha = std::max(0, std::min(alpha, 255));
    for (int y = 0; y < out.height; ++y)
        CrossFadeBlend(fresh.Row(y), old.Row(y), out.Row(y), RowBytes(out), alpha);
    return true;
}

bool ScaleRows(const CUL2DPixels24& in, const CUL2DPixels24& out, int factor) {
    if (!Usable(in, out))
        return false;
    factor = std::max(0, std::min(factor, 255));
    const size_t bytes = RowBytes(out);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* s = in.Row(y);
        uint8_t* d = out.Row(y);
        for (size_t i = 0; i < bytes; ++i)
            d[i] = static_cast<uint8_t>((factor * s[i]) >> 8);
    }
    return true;
}

bool CopyPixels(const CUL2DPixels24& in, const CUL2DPixels24& out) {
    if (!Usable(in, out))
        return false;
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.Row(y), in.Row(y), RowBytes(out));
    return true;
}

bool ChequerFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                  int cellWidth, int cellHeight, int revealed) {
    if (!Usable(fresh, old, out) || cellWidth < 1 || cellHeight < 1)
        return false;
    for (int y = 0; y < out.height; ++y) {
        const int shift = (y / cellHeight) % 2 ? cellWidth / 2 : 0;
        for (int x = 0; x < out.width; ++x) {
            const int inCell = (x + cellWidth - shift) % cellWidth;
            CopyPixel((inCell < revealed ? fresh : old).At(x, y), out.At(x, y));
        }
    }
    return true;
}

bool IrisFrame(const CUL2DPixels24& inside, const CUL2DPixels24& outside, const CUL2DPixels24& out,
               int radius) {
    if (!Usable(inside, outside, out))
        return false;
    const int cx = out.width / 2, cy = out.height / 2;
    for (int y = 0; y < out.height; ++y) {
        const int dy = y - cy;
        // A row beyond the radius has no chord (the root would be of a
        // negative number).
        int first = out.width, last = -1;
        if (radius >= 0 && std::abs(dy) <= radius) {
            const int half = static_cast<int>(std::sqrt(double(radius) * radius - double(dy) * dy));
            first = std::max(0, cx - half);
            last = std::min(out.width - 1, cx + half);
        }
        for (int x = 0; x < out.width; ++x)
            CopyPixel((x >= first && x <= last ? inside : outside).At(x, y), out.At(x, y));
    }
    return true;
}

bool SweepFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                int degrees) {
    if (!Usable(fresh, old, out))
        return false;
    if (degrees >= 180)
        return CopyPixels(fresh, out);
    const int sine = static_cast<int>(std::lround(std::sin(degrees * kPi / 180) * 65536));
    const int cosine = static_cast<int>(std::lround(std::cos(degrees * kPi / 180) * 65536));
    const int cx = out.width / 2, cy = out.height / 2;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int dx = x - cx, dy = y - cy;
            // The two wedges are one turn of a line: fold the left half
            // (with the downward ray) onto the right half.
            if (dx < 0 || (dx == 0 && dy > 0)) {
                dx = -dx;
                dy = -dy;
            }
            // Positive while the point's clockwise angle from upright is
            // below the edge's.
            const bool swept = degrees > 0 && -dy * sine - dx * cosine > 0;
            CopyPixel((swept ? fresh : old).At(x, y), out.At(x, y));
        }
    }
    return true;
}

bool ZoomFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
               int zoomWidth, int zoomHeight) {
    if (!CopyPixels(fresh, out) || !Usable(old, out))
        return false;
    zoomWidth = ClampSize(zoomWidth, out.width);
    zoomHeight = ClampSize(zoomHeight, out.height);
    if (zoomWidth == 0 || zoomHeight == 0)
        return true;
    const int stepX = ZoomStep(out.width, zoomWidth), stepY = ZoomStep(out.height, zoomHeight);
    const int left = (out.width - zoomWidth) / 2, top = (out.height - zoomHeight) / 2;
    for (int j = 0; j < zoomHeight; ++j) {
        const int sy = (j * stepY) >> 8;
        for (int i = 0; i < zoomWidth; ++i)
            CopyPixel(old.At((i * stepX) >> 8, sy), out.At(left + i, top + j));
    }
    return true;
}

bool RotateFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                 int degrees) {
    if (!CopyPixels(old, out) || !Usable(fresh, out))
        return false;
    PlotTurned(out, Turn(degrees), [&](auto plot) {
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                plot(x, y, fresh.At(x, y));
    });
    return true;
}

bool ZoomRotateFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                     int zoomWidth, int zoomHeight, int degrees) {
    if (!CopyPixels(fresh, out) || !Usable(old, out))
        return false;
    zoomWidth = ClampSize(zoomWidth, out.width);
    zoomHeight = ClampSize(zoomHeight, out.height);
    if (zoomWidth == 0 || zoomHeight == 0)
        return true;
    const int stepX = ZoomStep(out.width, zoomWidth), stepY = ZoomStep(out.height, zoomHeight);
    const int left = (out.width - zoomWidth) / 2, top = (out.height - zoomHeight) / 2;
    PlotTurned(out, Turn(degrees), [&](auto plot) {
        for (int j = 0; j < zoomHeight; ++j) {
            const int sy = (j * stepY) >> 8;
            for (int i = 0; i < zoomWidth; ++i)
                plot(left + i, top + j, old.At((i * stepX) >> 8, sy));
        }
    });
    return true;
}

int PixelEffectFrameCount(PixelEffect effect, int frames) {
    if (frames < 1)
        return 0;
    return effect == PixelEffect::kFadeThroughBlack ? 2 * frames : frames;
}

EffectPause PixelEffectPauses(PixelEffect effect) {
    switch (effect) {
    case PixelEffect::kCrossFadeTable:
    case PixelEffect::kZoomRotation:
        return EffectPause::kWhenFaster;
    case PixelEffect::kRotation:
        return EffectPause::kNever;
    default:
        return EffectPause::kAlways;
    }
}

bool RenderPixelEffectFrame(PixelEffect effect, int frame, int frames, int cells,
                            const CUL2DPixels24& fresh, const CUL2DPixels24& old,
                            const CUL2DPixels24& out) {
    if (frame < 1 || frame > PixelEffectFrameCount(effect, frames) || !Usable(fresh, old, out))
        return false;
    const int w = out.width, h = out.height;
    switch (effect) {
    case PixelEffect::kCrossFadeRows:
        return BlendRows(fresh, old, out, CrossFadeAlpha(frame, frames));
    case PixelEffect::kCrossFadeTable:
        return BlendRowsByTable(fresh, old, out, CrossFadeAlpha(frame, frames));
    case PixelEffect::kFadeThroughBlack:
        if (frame <= frames)
            return ScaleRows(old, out, 255 - CrossFadeAlpha(frame, frames));
        return ScaleRows(fresh, out, CrossFadeAlpha(frame - frames, frames));
    case PixelEffect::kChequer: {
        const int cellWidth = std::max(1, w / std::max(1, cells));
        return ChequerFrame(fresh, old, out, cellWidth, kChequerCellHeight,
                            frame * cellWidth / frames);
    }
    case PixelEffect::kIrisOpen:
    case PixelEffect::kIrisClose: {
        if (frame == frames)
            return CopyPixels(fresh, out);
        const int maximum = static_cast<int>(std::sqrt(double(w) * w + double(h) * h));
        const int step = maximum / frames;
        if (effect == PixelEffect::kIrisOpen)
            return IrisFrame(fresh, old, out, step * frame);
        return IrisFrame(old, fresh, out, maximum - step * frame);
    }
    case PixelEffect::kSweep:
        return SweepFrame(fresh, old, out, frame * 180 / frames);
    case PixelEffect::kZoom:
        return ZoomFrame(fresh, old, out, ShrunkSize(w, frame, frames),
                         ShrunkSize(h, frame, frames));
    case PixelEffect::kRotation:
        return RotateFrame(fresh, old, out, frame * 360 / frames);
    case PixelEffect::kZoomRotation:
        return ZoomRotateFrame(fresh, old, out, ShrunkSize(w, frame, frames),
                               ShrunkSize(h, frame, frames), frame * 180 / frames);
    }
    return false;
}
