#include "guide_lines.h"

#include "common/window_titles.h"

#include "testing/pixels.h"

#include <windows.h>

#include <string>

namespace system_test {
namespace {

// The near left guide line's red: the lines' bitmap sits at (55, 200) of
// the screen and that line runs through (70, 210) of it.
constexpr POINT kNearLeftRed = {55 + 70, 200 + 210};

BOOL CALLBACK CountLines(HWND hwnd, LPARAM param) {
    wchar_t text[32] = {};
    GetWindowTextW(hwnd, text, 32);
    if (std::wstring(text) == ipc::title::REVGUIDE)
        ++*reinterpret_cast<int*>(param);
    return TRUE;
}

} // namespace

bool GuideLinesOnScreen() {
    const COLORREF c = test_support::ScreenPixel(kNearLeftRed);
    return GetRValue(c) > 0xC0 && GetGValue(c) < 0x60;
}

int GuideLineWindows() {
    int count = 0;
    EnumWindows(CountLines, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace system_test
