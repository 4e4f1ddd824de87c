// The unit's video overlay. On the unit the display shows the video plane
// (the media engine's pictures, and the board's video inputs) wherever a
// window paints the video key colour. Here the media library's video plane
// lies behind every window, and a window that shows video through the key
// colour is made see-through at that colour; taps there still reach the
// window.
#pragma once

#include <windows.h>

namespace ce {

// The key colour of the media engine's video (the movie and DMB screens).
constexpr COLORREF kVideoKeyColour = RGB(8, 0, 8);

// Makes the pixels of window that have the key colour show what lies
// behind: those of its whole top-level window, as the key is the display's.
// FALSE when the window cannot be changed.
BOOL ShowVideoThroughKeyColour(HWND window, COLORREF key = kVideoKeyColour);

} // namespace ce
