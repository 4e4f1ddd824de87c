// The rows a screen's layout table gives its buttons, image items and its
// list's scroll bar;
// ui/element_build.h sets the elements up from them. A program's own row
// derives from these and adds what only that program needs (whether it is
// shown at start, in which layouts, ...). Plain data without windows, so
// the layout tables build where the UI library does not.
#pragma once

#include "ui/state_images.h"

struct CUL2DButtonRow {
    int x, y, width, height;
    int touchX, touchY; // the touch rectangle's corner; its size is the drawing's
    int stateCount;
    // Per state; a state without a normal image is left as the button has
    // it. A state past the count may be given too: a program may set it.
    CUL2DStateImages images[kButtonStateCount];
    int disabledImage; // kNoImage: the button's own is kept
    bool transparent;  // drawn keyed by the colour the builder is given
};

struct CUL2DItemRow {
    int x, y, width, height;
    int image;
    int frames;
    bool transparent; // drawn keyed by the colour the builder is given
};

struct CUL2DScrollBarRow {
    RECT track, trackTouch;
    RECT thumb;      // its left edge and size are used
    RECT thumbRange; // its top and height are the thumb's travel
    int trackImage;  // kNoImage: none
    int thumbImage;  // held or not; 0: none
};
