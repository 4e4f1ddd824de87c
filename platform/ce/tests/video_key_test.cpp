// The video key colour on the screen: a window behind the screens stands
// for the video plane, and a screen whose inner window paints the key
// colour shows the plane there and nowhere else.
#include <ce/video_key.h>

#include "testing/pixels.h"
#include "testing/plane_window.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kPlane = RGB(20, 200, 40);
constexpr COLORREF kScreen = RGB(128, 128, 128);
constexpr RECT kVideoArea = {94, 73, 464, 333};
constexpr POINT kInArea = {200, 150};
constexpr POINT kOutside = {40, 40};

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Grey, with the video area in the key colour when the window is the
// screen's inner window.
LRESULT CALLBACK ScreenProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND)
        return 1;
    if (message != WM_PAINT)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT whole;
    GetClientRect(hwnd, &whole);
    Fill(dc, whole, kScreen);
    if (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD)
        Fill(dc, kVideoArea, ce::kVideoKeyColour);
    EndPaint(hwnd, &paint);
    return 0;
}

// A frame with the screen's window inside, as the programs build theirs.
class Screen {
  public:
    Screen() {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = ScreenProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VideoKeyTestScreen";
        RegisterClassW(&windowClass);
        m_frame = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 800, 480,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
        m_inner = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                  800, 480, m_frame, nullptr, windowClass.hInstance, nullptr);
    }
    ~Screen() { DestroyWindow(m_frame); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    HWND Inner() const { return m_inner; }
    void Show() {
        ShowWindow(m_frame, SW_SHOWNOACTIVATE);
        UpdateWindow(m_frame);
    }

  private:
    HWND m_frame = nullptr;
    HWND m_inner = nullptr;
};

bool ScreenShows(POINT at, COLORREF colour) {
    return test_support::WaitFor([&] { return test_support::ScreenPixel(at) == colour; });
}

TEST(VideoKey, AnInnerWindowsKeyColourShowsThePlaneBehindItsScreen) {
    test_support::PlaneWindow plane(kPlane);
    Screen screen;
    ASSERT_TRUE(ce::ShowVideoThroughKeyColour(screen.Inner()));
    screen.Show();

    EXPECT_TRUE(ScreenShows(kInArea, kPlane)) << "the plane shows in the video area";
    EXPECT_TRUE(ScreenShows(kOutside, kScreen)) << "the screen covers the plane elsewhere";
}

TEST(VideoKey, WithoutItTheKeyColourIsOnTheScreen) {
    test_support::PlaneWindow plane(kPlane);
    Screen screen;
    screen.Show();

    EXPECT_TRUE(ScreenShows(kInArea, ce::kVideoKeyColour));
}

} // namespace
