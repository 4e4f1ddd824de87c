// The pixel effects drawn on device contexts: each replaces the w x h area
// at (x, y) of dst by the area at (sx, sy) of src over a number of frames.
// The runner copies both areas into 24-bit DIB sections (the new content
// from src, the old from dst), computes each frame into a third one
// (pixel_frames.h), copies it to dst and pauses, then frees everything.
//
// The effects work on DCs, not on a window: a caller that runs one on a
// window's screen area gives a pacer that holds the window's draw lock for
// each frame (CUL2DLockedPacer, or a CUL2DDrawThread on a thread).
#pragma once

#include "ui/frame_pacer.h"
#include "ui/pixel_frames.h"

#include <windows.h>

// Runs the effect: PixelEffectFrameCount frames, each followed by the
// pause PixelEffectPauses asks for (`delay` milliseconds); `cells` is the
// chequer wipe's count of cells across. The rotation prints each frame's
// milliseconds. Failed when an area is empty, there are no frames or the
// bitmaps or the first copies cannot be made; a frame whose bitmaps do not
// match draws the output unchanged.
EffectResult RunPixelEffect(PixelEffect effect, HDC dst, int x, int y, int w, int h, HDC src,
                            int sx, int sy, int frames, int delay, CUL2DFramePacer* pacer = nullptr,
                            int cells = kChequerCells);

// One frame of the cross-fade at a given weight: the area of dst blended
// towards src's (BlendRowsByTable) and drawn once. False on failure.
bool BlendOnce(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int alpha);
