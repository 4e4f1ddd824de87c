// The image ids of one button state: normal, pressed and selected; -1 is
// no image.
#pragma once

#include "ui/image_row.h"

// The states a button has images for.
constexpr int kButtonStateCount = 12;

struct CUL2DStateImages {
    int normal = kNoImage;
    int pressed = kNoImage;
    int selected = kNoImage;

    constexpr void Set(int normalId, int pressedId, int selectedId) {
        normal = normalId;
        pressed = pressedId;
        selected = selectedId;
    }
    void SetNormal(int id) { normal = id; }
    void SetPressed(int id) { pressed = id; }
    void SetSelected(int id) { selected = id; }
};
