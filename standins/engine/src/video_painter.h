// Draws decoded frames into a session's video window. The window, attached
// on its own thread, is subclassed: it paints the last frame it was handed
// (with StretchDIBits over its client area) whenever it paints, while
// paused too; without a frame it paints its own face. The subclass stays
// until the window is destroyed or the engine library is unloaded.
//
// The player's thread only hands frames over and marks the window for
// painting: it never waits for the window's thread, which may itself be
// waiting for the player to end.
#pragma once

#include <windows.h>

namespace ciplsim {

namespace video_painter {

// Subclasses the window when called on the window's own thread (a
// subclass made from another thread would wait for that thread).
void Attach(HWND window);
// Keeps a copy of frame (a packed DIB) for the window, which paints it.
void Show(HWND window, const BITMAPINFOHEADER* frame);
// The window shows its own face again.
void Clear(HWND window);
// Gives every window its own procedure back.
void ReleaseAll();

} // namespace video_painter

} // namespace ciplsim
