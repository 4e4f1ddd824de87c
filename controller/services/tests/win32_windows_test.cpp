// The placements on real windows: a front that shows the window, and one
// that leaves a hidden window hidden.
#include "services/win32/win32_windows.h"

#include "common/window_titles.h"

#include <gtest/gtest.h>

namespace {

using controller::PeerWindow;

HWND MakeWindow(const wchar_t* title) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"HeadUnitWindowsTest";
    RegisterClassW(&windowClass); // fails harmlessly when already registered
    return CreateWindowExW(0, windowClass.lpszClassName, title, WS_POPUP, 0, 0, 40, 40, nullptr,
                           nullptr, windowClass.hInstance, nullptr);
}

TEST(Win32Windows, FrontWithAndWithoutShowing) {
    controller::ControllerMessageGlobal cache;
    controller::Win32Windows windows(cache);
    HWND quickBar = MakeWindow(ipc::title::SWIFTBAR);
    HWND cover = MakeWindow(L"HeadUnitWindowsTestCover");
    ASSERT_NE(quickBar, nullptr);
    ASSERT_NE(cover, nullptr);
    ShowWindow(cover, SW_SHOW);
    ASSERT_EQ(cache.findWindow(PeerWindow::kSwiftbar), quickBar);

    windows.BringToFrontUnshown(PeerWindow::kSwiftbar);
    EXPECT_FALSE(IsWindowVisible(quickBar)) << "a window that hid itself stays hidden";

    windows.BringToFront(PeerWindow::kSwiftbar);
    EXPECT_TRUE(IsWindowVisible(quickBar));
    ShowWindow(cover, SW_SHOW);
    SetWindowPos(cover, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    windows.BringToFrontUnshown(PeerWindow::kSwiftbar);
    EXPECT_TRUE(IsWindowVisible(quickBar));
    HWND above = GetWindow(quickBar, GW_HWNDPREV);
    while (above != nullptr && !IsWindowVisible(above))
        above = GetWindow(above, GW_HWNDPREV);
    EXPECT_NE(above, cover) << "raised above the window that covered it";

    DestroyWindow(cover);
    DestroyWindow(quickBar);
}

} // namespace
