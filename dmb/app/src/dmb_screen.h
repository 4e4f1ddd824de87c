// What the DMB screen shows: per button whether it is shown and disabled
// and its state, per text its text, place and size, per image item
// whether it is shown and its frame, the panel's mode and rectangle, the
// channel list's labels and marked row, the FM transmitter key's label and
// the layout's freeze, freeze colour and background. The program's logic
// changes this model; the window copies it into its elements before it
// draws.
#pragma once

#include "dmb_layout.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dmb {

struct DmbButtonState {
    bool visible = false;
    bool disabled = false;
    int state = 0;
};

struct DmbTextState {
    bool visible = false;
    std::wstring text;
    RECT rect = {}; // x, y, width, height
    int fontHeight = 0;
};

struct DmbItemState {
    bool visible = false;
    int frame = 0;
};

struct DmbPanelState {
    bool visible = false;
    int32_t mode = kPanelModePlain;
    RECT rect = kDmbPanelRect; // left, top, right, bottom
};

struct DmbListState {
    bool visible = true;
    // The labels of the T-DMB (0) and the DAB (1) list.
    std::vector<std::wstring> labels[2];
    int32_t kind = 0; // the list shown
    int32_t marked = -1;
};

struct DmbScreen {
    DmbButtonState buttons[kDmbButtonCount];
    DmbTextState texts[kDmbTextCount];
    DmbItemState items[kDmbItemCount];
    DmbPanelState panel;
    DmbListState list;
    std::wstring fmLabel;
    int32_t status = 0;   // DmbStatus, which the status painter shows
    int32_t playMode = 0; // 0 the T-DMB list, 1 the DAB list
    int32_t layout = kLayoutNormal;
    bool freeze = false;
    bool freezeShowsScreen = false; // the freeze colour -1, else 0
    int background = dmb_image::kBackground;
    bool drawCallback = false;
};

// The screen as it is built: the normal layout's elements shown, the
// texts with their first texts, the panel hidden.
DmbScreen BuiltDmbScreen();

// A layout's freeze, freeze colour, background, visibility, status-text
// rectangles and panel rectangle; the draw callback is enabled.
void ApplyLayoutToScreen(DmbScreen& screen, int32_t layout, bool tdmb);

// The labels of the list shown; empty for a kind outside 0 and 1.
const std::vector<std::wstring>& ShownLabels(const DmbScreen& screen);

} // namespace dmb
