// What the movie screen shows: the screen state, the background, per
// button its state, whether it is shown, disabled and takes touches, the
// FM key's text, the five texts, per image item whether it is shown and its
// frame, the video area's mode, the time bar, the list and whether the
// window is frozen. The program's logic changes this model; the window
// copies it into its elements before it draws.
#pragma once

#include "movie_layout.h"

#include <string>

namespace movie {

// The screen states.
enum ScreenState { kStateNormal = 0, kStateOptions = 1, kStateFullScreen = 2, kStateDelete = 3 };

// The video area's modes: 0 plain (black), 2 the video shows through.
constexpr int kPanelModePlain = 0;
constexpr int kPanelModeVideo = 2;

struct MovieButtonState {
    int state = 0;
    bool shown = true;
    bool disabled = false;
    bool touchable = true; // false while the loading picture is up
};

struct MovieItemState {
    bool shown = false;
    int frame = 0;
};

struct MovieTextState {
    std::wstring text;
    bool shown = true;
};

struct MovieScreen {
    int state = kStateNormal;
    int background = movie_image::kBackground;
    MovieButtonState buttons[kMovieButtonCount];
    std::wstring fmLabel;
    MovieTextState texts[kMovieTextCount];
    int volumeTextX = kVolumeTextX;
    MovieItemState items[kMovieItemCount];
    bool panelShown = true;
    int panelMode = kPanelModePlain;
    bool seekShown = true;
    int seekPosition = 0; // seconds
    int seekDuration = 0;
    bool seekTouchDisabled = false;
    bool listShown = true;
    int listTop = 0;
    bool listLocked = false;
    // Frozen: the window paints only the full-screen painter's fill and
    // sends every tap to the program. `freezeShowsScreen` is the loading
    // picture's freeze, which paints the screen as usual.
    bool frozen = false;
    bool freezeShowsScreen = false;
    bool drawCallback = false; // the full-screen painter
};

// The screen as it is built: the layout's start values.
MovieScreen BuiltMovieScreen();

} // namespace movie
