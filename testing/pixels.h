// Colours the tests sample: one pixel of a bitmap file, one or a whole
// rectangle of the screen.
// The process tests read the screen, so they run where no other test's
// window covers theirs (SERIAL).
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

// CLR_INVALID when the file cannot be loaded.
COLORREF BitmapFilePixel(const std::wstring& path, int x, int y);
COLORREF ScreenPixel(POINT at);
// The screen's pixels in a rectangle (left, top, right, bottom), row by
// row; empty when they cannot be read.
std::vector<COLORREF> ScreenPixels(const RECT& rect);
// How many of them `match` takes.
size_t CountScreenPixels(const RECT& rect, const std::function<bool(COLORREF)>& match);
// How many pixels of `area` (screen pixels) change when `window`, of any
// process, is invalidated whole and painted again at once: 0 when a paint
// shows what the window's redraws had put on the screen. Areas with
// moving content (video, running times) differ by themselves.
size_t PixelsARepaintChanges(HWND window, const RECT& area);
// The whole screen as a 24-bit bitmap file, for a look at what a failed
// expectation saw; false when it cannot be written.
bool SaveScreenBitmap(const std::wstring& path);

} // namespace test_support
