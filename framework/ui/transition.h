// The step transitions: the w x h area at (x, y) of dst takes the new
// content from the same place of src over a number of steps (the movement
// of each type: transition_steps.h), then src's area is copied whole.
// They run on the caller's thread and block it for their whole duration.
#pragma once

#include "ui/frame_pacer.h"
#include "ui/transition_steps.h"

#include <afxwin.h>

class CUL2DWindow;

// Runs transition `type` (0 .. 19; any other draws nothing) on a window's
// screen area: each step holds the window's draw lock through its copies
// and its pause. Steps 0 means 10 and delay 0 means 30 ms; a negative
// delay pauses not at all. Types 0 to 15 print their debug line with the
// elapsed milliseconds. Without a window the steps are not serialised.
void RunTransition(CUL2DWindow* window, CDC* dst, CDC* src, int type, int x, int y, int w, int h,
                   unsigned steps = 0, int delay = 0);

// The same, each step paced by `pacer` (nullptr: plain Sleeps). Done, or
// Stopped when the pacer stopped it, or Failed when there is nothing to
// do or the old content cannot be kept for a push.
EffectResult RunTransitionPaced(CUL2DFramePacer* pacer, CDC* dst, CDC* src, int type, int x, int y,
                                int w, int h, unsigned steps, int delay);
