// The window composes every paint in a surface it keeps for its life:
// nothing of an earlier paint may show through, a new size gets a surface
// of that size, and what reads the screen (the effects' captures) sees the
// latest paint. Checked on a visible window by reading its pixels back.
#include "window_fixture.h"

#include "ui/effect_bitmaps.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

COLORREF OnScreen(CUL2DWindow& window, int x, int y) {
    CClientDC dc(&window);
    return dc.GetPixel(x, y);
}

void Repaint(CUL2DWindow& window) {
    window.Invalidate(FALSE);
    window.UpdateWindow();
}

// A pixel of a captured screen bitmap.
COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return colour;
}

} // namespace

TEST(WindowSurface, WhereNothingIsDrawnAPaintShowsBlackNotTheLastPaint) {
    CWindowFixture fixture(true);
    CUL2DWindow& w = fixture.Window();
    // The whole background keyed out: only the buttons draw.
    w.m_bBackgroundTransparent = true;
    w.m_crBackgroundKey = ColourOf(kImageBackground);
    fixture.AddButtons(1);
    Repaint(w);
    ASSERT_EQ(OnScreen(w, 45, 45), ColourOf(kImageNormal));
    EXPECT_EQ(OnScreen(w, 400, 240), kBlack);

    w.m_nButtonCount = 0;
    Repaint(w);
    EXPECT_EQ(OnScreen(w, 45, 45), kBlack) << "the button of the paint before";

    // A background that covers the window needs no clearing, and shows.
    w.m_bBackgroundTransparent = false;
    Repaint(w);
    EXPECT_EQ(OnScreen(w, 45, 45), ColourOf(kImageBackground));
}

TEST(WindowSurface, AWindowMadeAtAnotherSizePaintsAllOfIt) {
    CWindowFixture fixture(true);
    CUL2DWindow& w = fixture.Window();
    CWnd* main = w.GetParent();
    Repaint(w);
    ASSERT_EQ(OnScreen(w, 795, 475), ColourOf(kImageBackground));

    w.m_nBackgroundImage = kImageOther; // 200 x 200: black around it
    w.DestroyWindow();
    ASSERT_TRUE(w.Create(main, 0, 0, 400, 240, kViewWindowId));
    Repaint(w);
    EXPECT_EQ(OnScreen(w, 150, 150), ColourOf(kImageOther));
    EXPECT_EQ(OnScreen(w, 395, 235), kBlack);

    w.m_nBackgroundImage = kImageBackground;
    w.DestroyWindow();
    ASSERT_TRUE(w.Create(main, 0, 0, 800, 480, kViewWindowId));
    Repaint(w);
    EXPECT_EQ(OnScreen(w, 395, 235), ColourOf(kImageBackground));
    EXPECT_EQ(OnScreen(w, 795, 475), ColourOf(kImageBackground))
        << "beyond the smaller surface of the window before";
}

TEST(WindowSurface, TheEffectsCaptureTheLatestPaint) {
    CWindowFixture fixture(true);
    CUL2DWindow& w = fixture.Window();
    fixture.AddButtons(2);
    Repaint(w);
    w.m_buttonArray[1].SetPressed(true);
    w.m_nBackgroundImage = kImageOther;
    Repaint(w);

    // The system puts a paint on the screen once the thread waits again.
    COLORREF button = CLR_INVALID, image = CLR_INVALID, around = CLR_INVALID;
    const bool captured = fixture.PumpUntil([&] {
        const HBITMAP screen = CaptureScreen(RECT{0, 0, 800, 480});
        if (!screen)
            return false;
        button = BitmapPixel(screen, 145, 45);
        image = BitmapPixel(screen, 150, 150);
        around = BitmapPixel(screen, 400, 240);
        DeleteObject(screen);
        return button == ColourOf(kImagePressed);
    });
    EXPECT_TRUE(captured) << "the pressed button never reached the screen";
    EXPECT_EQ(image, ColourOf(kImageOther));
    EXPECT_EQ(around, kBlack);
}
