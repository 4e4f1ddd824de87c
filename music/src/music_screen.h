// What the music screen shows: per button its state, whether it is
// disabled and whether it takes touches, the FM key's text, the five
// texts, per image item whether it is shown and its frame, the time bar,
// the list's first row and input lock, and whether album art is drawn.
// The program's logic changes this model; the window copies it into its
// elements before it draws.
#pragma once

#include "music_layout.h"

#include <string>

namespace music {

struct MusicButtonState {
    int state = 0;
    bool disabled = false;
    bool touchable = true; // false while the loading picture is up
};

struct MusicItemState {
    bool visible = false;
    int frame = 0;
};

struct MusicScreen {
    MusicButtonState buttons[kMusicButtonCount];
    std::wstring fmLabel; // the FM key's text
    std::wstring texts[kMusicTextCount];
    int volumeTextX = kVolumeTextX;
    MusicItemState items[kMusicItemCount];
    int seekPosition = 0; // seconds
    int seekDuration = 0;
    bool seekTouchDisabled = false;
    int listTop = 0;
    bool listLocked = false;
    bool albumArt = false; // the decoded album art is drawn over the default picture
};

// The screen as it is built: every button in state 0, enabled and
// touchable, the texts empty, the items as the layout shows them.
MusicScreen BuiltMusicScreen();

} // namespace music
