// Colours the tests sample: one pixel of a bitmap file, one of the screen.
// The process tests read the screen, so they run where no other test's
// window covers theirs (SERIAL).
#pragma once

#include <windows.h>

#include <string>

namespace test_support {

// CLR_INVALID when the file cannot be loaded.
COLORREF BitmapFilePixel(const std::wstring& path, int x, int y);
COLORREF ScreenPixel(POINT at);

} // namespace test_support
