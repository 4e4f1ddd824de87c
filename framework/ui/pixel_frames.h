// The frames of the pixel effects, computed on plain 24-bit pixels apart
// from any DC: each frame is made from the new content and the old content
// of one area into an output of the same size. Every frame operation does
// nothing (and returns false) unless the three pictures have the same,
// non-empty size. Positions are those of the area: its centre is
// (width / 2, height / 2).
#pragma once

#include "ui/pixels24.h"

#include <cstddef>
#include <cstdint>

// The weight of the new content in frame i of n (1 <= i <= n): i * 255 / n.
inline int CrossFadeAlpha(int frame, int frames) {
    return frame * 255 / frames;
}

// One blended run of `count` bytes: each output byte is
// ((alpha * target) >> 8) + ((current * (255 - alpha)) >> 8), computed
// through two lookup tables.
void CrossFadeBlend(const uint8_t* target, const uint8_t* current, uint8_t* out, size_t count,
                    int alpha);

// Every output byte (alpha * new + (255 - alpha) * old) >> 8, row by row;
// alpha 0 to 255.
bool BlendRows(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
               int alpha);
// The lookup-table blend (CrossFadeBlend) of each row.
bool BlendRowsByTable(const CUL2DPixels24& fresh, const CUL2DPixels24& old,
                      const CUL2DPixels24& out, int alpha);
// Every output byte (factor * in) >> 8: factor 0 gives black.
bool ScaleRows(const CUL2DPixels24& in, const CUL2DPixels24& out, int factor);
bool CopyPixels(const CUL2DPixels24& in, const CUL2DPixels24& out);

// Cells `cellWidth` wide and `cellHeight` high, every other band of cells
// moved right by half a cell; the left `revealed` columns of each cell take
// the new content, the rest the old.
bool ChequerFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                  int cellWidth, int cellHeight, int revealed);
// Inside the circle of `radius` about the centre the `inside` content, the
// rest `outside`: row y takes `inside` for x within the half-chord
// sqrt(radius^2 - dy^2) of the centre; a row beyond the radius none.
bool IrisFrame(const CUL2DPixels24& inside, const CUL2DPixels24& outside, const CUL2DPixels24& out,
               int radius);
// An edge through the centre, upright at 0 degrees, turned clockwise by
// `degrees`: the part it has swept (two opposite wedges) takes the new
// content, the rest the old; at 180 degrees and more it has swept all.
bool SweepFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                int degrees);
// The old content scaled (nearest pixel, 8.8 fixed point) into a centred
// zoomWidth x zoomHeight rectangle over the new content.
bool ZoomFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
               int zoomWidth, int zoomHeight);
// The new content turned clockwise by `degrees` about the centre over the
// old content: every new pixel is moved by the turn (cosine and sine in
// 8.8 fixed point) and copied to its place and to the one right of it;
// the copies beside only fill what no pixel's own place covers, so the
// turned picture has no holes and keeps every pixel it can place. At 0
// and 360 degrees the new content lies exactly in place.
bool RotateFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                 int degrees);
// The old content scaled as by ZoomFrame and turned as by RotateFrame,
// over the new content.
bool ZoomRotateFrame(const CUL2DPixels24& fresh, const CUL2DPixels24& old, const CUL2DPixels24& out,
                     int zoomWidth, int zoomHeight, int degrees);

// The ten pixel effects and the schedule of their frames.
enum class PixelEffect {
    kCrossFadeRows,    // BlendRows at frame * 255 / frames
    kCrossFadeTable,   // BlendRowsByTable at the same weights
    kFadeThroughBlack, // the old content down to black, then the new up from it
    kChequer,          // ChequerFrame, revealed = frame * cell width / frames
    kIrisOpen,         // the new content in a growing circle
    kIrisClose,        // the old content in a shrinking circle
    kSweep,            // SweepFrame at frame * 180 / frames degrees
    kZoom,             // the old content shrinking away from the full size
    kRotation,         // the new content turning in, frame * 360 / frames degrees
    kZoomRotation,     // the old content shrinking and turning, frame * 180 / frames
};
constexpr int kPixelEffectCount = 10;

// How a runner pauses after a frame.
enum class EffectPause {
    kAlways,     // the delay after every frame
    kWhenFaster, // the whole delay after a frame that took less than the delay
    kNever,
};

// The cells of the chequer wipe: `cells` across the area, 60 rows high.
constexpr int kChequerCells = 10;
constexpr int kChequerCellHeight = 60;

// The frames a runner draws for `frames`: twice as many for the fade
// through black; none for fewer than 1.
int PixelEffectFrameCount(PixelEffect effect, int frames);
EffectPause PixelEffectPauses(PixelEffect effect);
// Frame `frame` (1 .. PixelEffectFrameCount) of the effect over `frames`;
// `cells` is the chequer's count of cells across. The last frame of every
// effect is the new content, but for the fades, whose last weight of 255
// leaves it darkened by 1/256.
bool RenderPixelEffectFrame(PixelEffect effect, int frame, int frames, int cells,
                            const CUL2DPixels24& fresh, const CUL2DPixels24& old,
                            const CUL2DPixels24& out);
