// The image ids of one button state: normal, pressed and selected; -1 is
// no image.
#pragma once

#include "ui/image_row.h"

struct CUL2DStateImages {
    int normal = kNoImage;
    int pressed = kNoImage;
    int selected = kNoImage;

    void Set(int normalId, int pressedId, int selectedId) {
        normal = normalId;
        pressed = pressedId;
        selected = selectedId;
    }
    void SetNormal(int id) { normal = id; }
    void SetPressed(int id) { pressed = id; }
    void SetSelected(int id) { selected = id; }
};
