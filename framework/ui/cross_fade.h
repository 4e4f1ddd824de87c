// The cross-fade of a button: a sequence of frames that blends what is on
// the destination into a new look, frame by frame, drawn straight to the
// destination (the screen, for a button).
#pragma once

#include "ui/frame_pacer.h"
#include "ui/pixel_frames.h"

#include <windows.h>

// Blends the w x h area at (x, y) of dst into the area at (sx, sy) of src
// in `frames` steps, the last at alpha 255; a frame faster than `delay`
// milliseconds is followed by a pause of the whole delay. Works on 24-bit
// DIB copies of both areas.
EffectResult CrossFade(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int frames,
                       int delay, CUL2DFramePacer* pacer = nullptr);
