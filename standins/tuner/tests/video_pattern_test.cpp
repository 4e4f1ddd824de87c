// The stand-in video player's picture: the pattern appears in a real
// window only where the window shows the key colour, keeps moving frame
// after frame, and gives way to what the window paints over it.
#include "video_pattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr COLORREF kKey = 0x080008;

// A shown window whose left half has the key colour and right half red.
class KeyedWindow {
  public:
    KeyedWindow() {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"HeadUnitTestKeyedWindow";
        RegisterClassW(&windowClass);
        m_hwnd = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"keyed",
                                 WS_POPUP | WS_VISIBLE, 100, 50, 200, 100, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
        Paint();
    }
    ~KeyedWindow() { DestroyWindow(m_hwnd); }

    void Paint() {
        HDC dc = GetDC(m_hwnd);
        RECT left = {0, 0, 100, 100};
        RECT right = {100, 0, 200, 100};
        HBRUSH key = CreateSolidBrush(kKey);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &left, key);
        FillRect(dc, &right, red);
        DeleteObject(key);
        DeleteObject(red);
        ReleaseDC(m_hwnd, dc);
    }
    COLORREF Pixel(int x, int y) {
        HDC dc = GetDC(m_hwnd);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(m_hwnd, dc);
        return colour;
    }
    HWND Handle() const { return m_hwnd; }

  private:
    HWND m_hwnd = nullptr;
};

COLORREF PatternPixel(uint32_t frame, int x, int y, int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    tuner_standin::PaintPatternFrame(frame, width, height, pixels.data());
    const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

TEST(VideoPattern, ShowsThroughTheKeyColourOnly) {
    KeyedWindow window;
    ASSERT_NE(window.Handle(), nullptr);
    const RECT screen = {100, 50, 300, 150}; // the whole window, in screen pixels
    tuner_standin::PatternPainter painter;
    ASSERT_TRUE(painter.Show(window.Handle(), screen, kKey, 0));
    if (window.Pixel(10, 10) == CLR_INVALID)
        GTEST_SKIP() << "this display gives no pixels back";
    EXPECT_EQ(window.Pixel(10, 10), PatternPixel(0, 10, 10, 200, 100)) << "through the key colour";
    EXPECT_EQ(window.Pixel(150, 10), RGB(255, 0, 0)) << "the window's own picture stays";

    // The moving bar has left x 2 by frame 3.
    ASSERT_TRUE(painter.Show(window.Handle(), screen, kKey, 3));
    EXPECT_EQ(window.Pixel(2, 10), PatternPixel(3, 2, 10, 200, 100)) << "the next frame shows";
    EXPECT_NE(PatternPixel(0, 2, 10, 200, 100), PatternPixel(3, 2, 10, 200, 100));

    HDC dc = GetDC(window.Handle());
    RECT text = {20, 20, 60, 40};
    FillRect(dc, &text, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(window.Handle(), dc);
    ASSERT_TRUE(painter.Show(window.Handle(), screen, kKey, 4));
    EXPECT_EQ(window.Pixel(30, 30), RGB(0, 0, 0)) << "what the window painted over it stays";
    EXPECT_EQ(window.Pixel(10, 10), PatternPixel(4, 10, 10, 200, 100));
}

TEST(VideoPattern, NothingToShowInAHiddenOrMissingWindow) {
    tuner_standin::PatternPainter painter;
    const RECT screen = {0, 0, 10, 10};
    EXPECT_FALSE(painter.Show(nullptr, screen, kKey, 0));
    KeyedWindow window;
    ShowWindow(window.Handle(), SW_HIDE);
    EXPECT_FALSE(painter.Show(window.Handle(), screen, kKey, 0));
}

} // namespace
