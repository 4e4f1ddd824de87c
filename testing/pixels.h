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
// The whole screen as a 24-bit bitmap file, for a look at what a failed
// expectation saw; false when it cannot be written.
bool SaveScreenBitmap(const std::wstring& path);

} // namespace test_support
