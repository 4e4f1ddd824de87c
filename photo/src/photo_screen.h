// What the photo screen shows: per button whether it is shown, disabled,
// its state and whether it is drawn pressed (the full-screen arrows), the
// FM key's text, the four texts, per image item whether it is shown and
// its frame, the window's background, the list (shown, which layout, its
// first entry) and what the window's draw callback puts over the screen
// (the full-screen picture, the loading picture). The viewer's logic
// changes this model; the window copies it into its elements before it
// draws.
#pragma once

#include "photo_layout.h"

#include <string>

namespace photo {

struct PhotoButtonState {
    bool visible = false;
    bool disabled = false;
    int state = 0;
    bool pressed = false;
};

struct PhotoTextState {
    bool visible = false;
    std::wstring text;
};

struct PhotoItemState {
    bool visible = false;
    int frame = 0;
};

enum class PhotoListMode { Folders, Thumbnails };

struct PhotoScreen {
    PhotoButtonState buttons[kPhotoButtonCount];
    std::wstring fmLabel;
    PhotoTextState texts[kPhotoTextCount];
    PhotoItemState items[kPhotoItemCount];
    int background = photo_image::kListBackground;
    bool listVisible = false;
    PhotoListMode listMode = PhotoListMode::Folders;
    int listTop = 0;
    // Touches go to the viewer as the frozen-window notifications, and the
    // screen is painted as it is with the callback's pictures over it.
    bool frozen = false;
    bool fullScreen = false; // the full-screen picture covers the screen
    bool loading = false;    // the loading picture is drawn over the screen
};

// The screen as it is built: the elements as the layout shows them at
// start, the list hidden.
PhotoScreen BuiltPhotoScreen();

} // namespace photo
