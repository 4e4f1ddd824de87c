// The panel: each draw mode into a memory surface (sampled pixels), its
// animation timer on the host window, and the taps a real window hands
// it.
#include "ui/panel.h"

#include "surface.h"
#include "touch_script.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF kPaper = RGB(1, 2, 3);
constexpr COLORREF kFillColour = RGB(0, 90, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Image 0 is a real bitmap, as in the players' tables; the panel still
// treats id 0 as "no image".
enum { kImageZero = 0, kPlain, kFrameA, kFrameB, kFrameC, kVideoFrame, kPanelImageLimit };
const COLORREF kImageColours[kPanelImageLimit] = {RGB(250, 0, 0),   RGB(0, 0, 250),
                                                  RGB(10, 200, 10), RGB(20, 200, 20),
                                                  RGB(30, 200, 30), RGB(200, 100, 0)};
int g_painting;
COLORREF Painted(int, int) {
    return kImageColours[g_painting];
}

// The outer rectangle (10, 10) - (110, 90), the inner one (30, 20) - (90, 70).
const RECT kOuter = {10, 10, 110, 90};
const RECT kInner = {30, 20, 90, 70};

class PanelDrawTest : public ::testing::Test {
  protected:
    // The table takes its id limit from the last row when it is made.
    CUL2DImageRow rows[kPanelImageLimit + 1] = {
        {kImageZero, L"", nullptr},      {kPlain, L"", nullptr},  {kFrameA, L"", nullptr},
        {kFrameB, L"", nullptr},         {kFrameC, L"", nullptr}, {kVideoFrame, L"", nullptr},
        {kPanelImageLimit, L"", nullptr}};
    CUL2DImageTable table{rows};
    CTestSurface surface{200, 120, kPaper};
    CUL2DPanel panel;

    void SetUp() override {
        for (g_painting = 0; g_painting < kPanelImageLimit; ++g_painting)
            rows[g_painting].bitmap = MakeBitmap(200, 200, Painted);
        panel.SetRect(10, 10, 100, 80);
        panel.SetColours(kPanelVideoKey, kFillColour, kOuter);
        panel.SetImageTable(&table);
        panel.SetVisible(true);
    }
    void TearDown() override {
        for (CUL2DImageRow& row : rows)
            if (row.bitmap)
                DeleteObject(row.bitmap);
    }
    void Draw() {
        surface.Fill(kPaper);
        panel.Draw(surface.DC(), false);
    }
    // The colour of the four corners of a rectangle, or kPaper + 1 when
    // they differ.
    COLORREF Corners(const RECT& r) const {
        const COLORREF c = surface.Pixel(r.left, r.top);
        const bool same = surface.Pixel(r.right - 1, r.top) == c &&
                          surface.Pixel(r.left, r.bottom - 1) == c &&
                          surface.Pixel(r.right - 1, r.bottom - 1) == c;
        return same ? c : kPaper + 1;
    }
    void ExpectNothingOutsideTheOuterRectangle(const char* name) const {
        EXPECT_EQ(surface.Pixel(9, 9), kPaper) << name;
        EXPECT_EQ(surface.Pixel(110, 90), kPaper) << name;
    }
};

} // namespace

TEST_F(PanelDrawTest, PlainModeDrawsItsImageOrItsFillColour) {
    Draw();
    EXPECT_EQ(Corners(kOuter), kFillColour) << "no image: the fill colour";
    ExpectNothingOutsideTheOuterRectangle("fill");

    panel.SetImages(0, kPlain, kOuter);
    Draw();
    EXPECT_EQ(Corners(kOuter), kImageColours[kPlain]);
    ExpectNothingOutsideTheOuterRectangle("image");

    panel.SetImages(0, kImageZero, kOuter);
    Draw();
    EXPECT_EQ(Corners(kOuter), kFillColour) << "image id 0 is no image";
}

TEST_F(PanelDrawTest, VideoModeDrawsBlackBandsAroundTheKeyColour) {
    panel.SetInnerRect(kInner);
    panel.SetMode(kPanelVideo, false);
    Draw();
    EXPECT_EQ(Corners(kInner), kPanelVideoKey) << "the hole";
    EXPECT_EQ(Corners({10, 10, 30, 90}), kBlack) << "left band";
    EXPECT_EQ(Corners({90, 10, 110, 90}), kBlack) << "right band";
    EXPECT_EQ(Corners({30, 10, 90, 20}), kBlack) << "top band";
    EXPECT_EQ(Corners({30, 70, 90, 90}), kBlack) << "bottom band";
    ExpectNothingOutsideTheOuterRectangle("bands");

    panel.SetInnerRect(kOuter);
    Draw();
    EXPECT_EQ(Corners(kOuter), kPanelVideoKey) << "equal rectangles: only the key colour";
    EXPECT_EQ(surface.Pixel(60, 50), kPanelVideoKey);

    panel.SetImages(kVideoFrame, 0, kOuter);
    panel.SetInnerRect(kInner);
    Draw();
    EXPECT_EQ(Corners(kOuter), kImageColours[kVideoFrame]) << "the frame image instead";
    EXPECT_EQ(surface.Pixel(60, 50), kImageColours[kVideoFrame]);
}

TEST_F(PanelDrawTest, SurfaceModeCopiesTheProgramsPaintingIntoTheInnerRectangle) {
    CUL2DMemDC* own = panel.GetMemDC();
    ASSERT_TRUE(own->IsValid());
    own->FillSolidRect(0, 0, 100, 80, RGB(1, 100, 200));
    own->FillSolidRect(0, 0, 5, 5, RGB(200, 100, 1));
    panel.SetInnerRect(kInner);
    panel.SetMode(kPanelSurface, false);
    Draw();
    EXPECT_EQ(surface.Pixel(30, 20), RGB(200, 100, 1)) << "from the surface's origin";
    EXPECT_EQ(surface.Pixel(89, 69), RGB(1, 100, 200));
    EXPECT_EQ(surface.Pixel(29, 20), kPaper) << "only the inner rectangle";
    EXPECT_EQ(surface.Pixel(90, 69), kPaper);

    panel.SetImageTable(nullptr);
    Draw();
    EXPECT_EQ(surface.Pixel(89, 69), RGB(1, 100, 200)) << "also without an image table";
}

TEST_F(PanelDrawTest, TheFirstAreaFixesTheSurfaceSize) {
    panel.SetColours(kPanelVideoKey, kFillColour, {0, 0, 300, 200});
    EXPECT_EQ(panel.GetOuterRect().right, 300);
    EXPECT_EQ(panel.GetInnerRect().bottom, 200);
    BITMAP info = {};
    ASSERT_NE(GetObjectW(GetCurrentObject(panel.GetMemDC()->GetSafeHdc(), OBJ_BITMAP), sizeof info,
                         &info),
              0);
    EXPECT_EQ(info.bmWidth, 100);
    EXPECT_EQ(info.bmHeight, 80);
}

TEST_F(PanelDrawTest, AnimationModeDrawsTheCurrentFrame) {
    panel.AllocFrames(3);
    panel.SetFrame(0, kFrameA);
    panel.SetFrame(1, kFrameB);
    panel.SetFrame(2, kFrameC);
    panel.SetFrame(3, kPlain); // beyond the count: not stored
    panel.SetFrame(-1, kPlain);
    panel.SetMode(kPanelAnimation, false);
    const COLORREF expected[] = {kImageColours[kFrameA], kImageColours[kFrameB],
                                 kImageColours[kFrameC], kImageColours[kFrameC]};
    for (int tick = 0; tick < 4; ++tick) {
        Draw();
        EXPECT_EQ(Corners(kOuter), expected[tick]) << "after " << tick << " ticks";
        panel.Tick(TID_PANEL_FRAME);
    }
    EXPECT_EQ(panel.GetCurrentFrame(), 2) << "the last frame stays";
}

TEST_F(PanelDrawTest, AnAnimationWithoutFramesDrawsNothing) {
    panel.SetMode(kPanelAnimation, false);
    Draw();
    EXPECT_TRUE(surface.AllPixels(kPaper)) << "before a tick";
    EXPECT_FALSE(panel.Tick(TID_PANEL_FRAME));
    Draw();
    EXPECT_TRUE(surface.AllPixels(kPaper)) << "after a tick";
}

TEST_F(PanelDrawTest, HiddenOrUnknownModesDrawNothing) {
    panel.SetVisible(false);
    for (int mode = kPanelPlain; mode <= kPanelSurface; ++mode) {
        panel.SetMode(mode, true);
        Draw();
        EXPECT_TRUE(surface.AllPixels(kPaper)) << "hidden, mode " << mode;
    }
    panel.SetVisible(true);
    panel.SetMode(7, false);
    Draw();
    EXPECT_TRUE(surface.AllPixels(kPaper)) << "mode 7";
}

TEST_F(PanelDrawTest, RelativeDrawingMovesBothRectanglesByTheElementCorner) {
    panel.SetRect(10, 10, 100, 80);
    panel.SetInnerRect(kInner);
    panel.SetMode(kPanelVideo, false);
    panel.Draw(surface.DC(), true);
    EXPECT_EQ(surface.Pixel(0, 0), kBlack);
    EXPECT_EQ(Corners({20, 10, 80, 60}), kPanelVideoKey);
    EXPECT_EQ(surface.Pixel(100, 80), kPaper);
}

namespace {

// A panel on a real window, as the movie player sets it: element (94, 73)
// 370 x 260, tap message 1196, host the window.
constexpr UINT kTapMessage = 1196;
const RECT kMovieArea = {94, 73, 464, 333};

class PanelWindowTest : public ::testing::Test {
  protected:
    CWindowFixture fixture;
    CUL2DPanel& panel = fixture.Window().m_panel;

    void SetUp() override {
        fixture.AddButtons(1);
        Reset();
    }
    void Reset() {
        CUL2DWindow& w = fixture.Window();
        w.m_bFreeze = false;
        w.m_buttonArray[0].SetTouchPos(0, 0);
        w.m_buttonArray[0].SetTouchSize(90, 90);
        panel.SetRect(94, 73, 370, 260);
        panel.SetParent(&w);
        panel.SetColours(kPanelVideoKey, kFillColour, kMovieArea);
        panel.SetMessage(kTapMessage);
        panel.SetVisible(true);
    }
    // Whether the window's timer of that id expires within the time. Only
    // the window's timer messages are taken from the queue, undispatched.
    bool TimerArrives(UINT_PTR id, DWORD timeoutMs) {
        const HWND window = fixture.Window().m_hWnd;
        const DWORD start = GetTickCount();
        while (GetTickCount() - start <= timeoutMs) {
            MSG msg;
            while (PeekMessageW(&msg, window, WM_TIMER, WM_TIMER, PM_REMOVE))
                if (msg.wParam == id)
                    return true;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_TIMER);
        }
        return false;
    }
};

} // namespace

TEST_F(PanelWindowTest, AReleaseInsideTheElementPostsTheTap) {
    CUL2DWindow& w = fixture.Window();
    const Post tap = {kTapMessage, 0, 0};
    const Post down = FingerDownPost(200, 200);
    const Post up = FingerUpPost(200, 200);
    ExpectPosts(fixture,
                {
                    {"tap inside", nullptr, [&] { fixture.Tap(200, 200); }, {down, tap, up}},
                    {"on the top left corner",
                     nullptr,
                     [&] { fixture.Tap(94, 73); },
                     {FingerDownPost(94, 73), tap, FingerUpPost(94, 73)}},
                    {"the right edge is outside",
                     nullptr,
                     [&] { fixture.Tap(464, 200); },
                     {FingerDownPost(464, 200), FingerUpPost(464, 200)}},
                    {"pressed outside, released inside: the panel takes no press",
                     nullptr,
                     [&] {
                         fixture.Down(600, 400);
                         fixture.Up(200, 200);
                     },
                     {FingerDownPost(600, 400), tap, up}},
                    {"outside the element, inside the drawing area",
                     [&] { panel.SetRect(94, 73, 100, 100); },
                     [&] { fixture.Tap(200, 200); },
                     {down, up}},
                    {"no tap message",
                     [&] { panel.SetMessage(0); },
                     [&] { fixture.Tap(200, 200); },
                     {down, up}},
                    {"hidden",
                     [&] { panel.SetVisible(false); },
                     [&] { fixture.Tap(200, 200); },
                     {down, up}},
                    {"a button pressed over the panel takes the release",
                     [&] {
                         w.m_buttonArray[0].SetTouchPos(150, 150);
                         w.m_buttonArray[0].SetTouchSize(100, 100);
                     },
                     [&] { fixture.Tap(200, 200); },
                     {{UM_BUTTON_DOWN, 0, 0}, down, {UM_BUTTON_UP, 0, 0}, up}},
                    {"frozen: only the freeze ids",
                     [&] { w.m_bFreeze = true; },
                     [&] { fixture.Tap(200, 200); },
                     {{kMsgFreezeDown, 200, 200}, {kMsgFreezeUp, 200, 200}}},
                },
                [&] { Reset(); });
}

TEST_F(PanelWindowTest, TheAnimationRunsOnTheHostsFrameTimerUntilTheLastFrame) {
    CUL2DWindow& w = fixture.Window();
    panel.AllocFrames(2);
    panel.SetMode(kPanelAnimation, false);
    ASSERT_TRUE(TimerArrives(TID_PANEL_FRAME, 3000)) << "started at frame 0";
    // The window leaves the panel's timer to the program.
    EXPECT_EQ(panel.GetCurrentFrame(), 0);

    EXPECT_TRUE(panel.Tick(TID_PANEL_FRAME)) << "frame 1 is to be drawn";
    EXPECT_FALSE(panel.Tick(TID_PANEL_FRAME)) << "past the last frame";
    EXPECT_EQ(panel.GetCurrentFrame(), 1);
    EXPECT_FALSE(w.KillTimer(TID_PANEL_FRAME)) << "the timer was stopped";

    panel.SetMode(kPanelAnimation, false);
    EXPECT_FALSE(w.KillTimer(TID_PANEL_FRAME)) << "not restarted past frame 0";
}

TEST_F(PanelWindowTest, TickStopsTheOneShotTimerAndIgnoresOthers) {
    CUL2DWindow& w = fixture.Window();
    ASSERT_TRUE(w.SetTimer(TID_PANEL_ONCE, 100000, nullptr));
    EXPECT_FALSE(panel.Tick(TID_PANEL_ONCE));
    EXPECT_FALSE(w.KillTimer(TID_PANEL_ONCE)) << "stopped by the tick";

    panel.AllocFrames(3);
    EXPECT_FALSE(panel.Tick(9));
    panel.SetVisible(false);
    EXPECT_FALSE(panel.Tick(TID_PANEL_FRAME)) << "hidden";
    EXPECT_EQ(panel.GetCurrentFrame(), 0) << "a hidden panel does not move on";
}

TEST_F(PanelWindowTest, TheWindowPaintsThePanelBehindItsButtons) {
    CUL2DWindow& w = fixture.Window();
    w.m_buttonArray[0].SetPos(90, 70);
    panel.SetInnerRect({104, 83, 454, 323});
    panel.SetMode(kPanelVideo, false);
    CTestSurface surface(800, 480, kPaper);
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(surface.Pixel(300, 200), kPanelVideoKey);
    EXPECT_EQ(surface.Pixel(460, 200), kBlack);
    EXPECT_EQ(surface.Pixel(100, 80), ColourOf(kImageNormal)) << "the button over the panel";
    EXPECT_EQ(surface.Pixel(470, 200), ColourOf(kImageBackground));

    panel.SetVisible(false);
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(surface.Pixel(300, 200), ColourOf(kImageBackground)) << "hidden";
}

TEST(PanelOnScreen, SwitchingModeWithRedrawDrawsOnTheHostAtOnce) {
    CWindowFixture fixture(true);
    CUL2DWindow& w = fixture.Window();
    CUL2DPanel& panel = w.m_panel;
    panel.SetRect(94, 73, 370, 260);
    panel.SetParent(&w);
    panel.SetColours(RGB(8, 0, 8), RGB(0, 90, 0), kMovieArea);
    panel.SetVisible(true);
    const auto onScreen = [&](int x, int y) {
        CClientDC dc(&w);
        return dc.GetPixel(x, y);
    };
    ASSERT_EQ(onScreen(300, 200), ColourOf(kImageBackground)) << "not painted before";

    panel.SetMode(kPanelPlain, false);
    EXPECT_EQ(onScreen(300, 200), ColourOf(kImageBackground)) << "no redraw asked";
    panel.SetMode(kPanelPlain, true);
    EXPECT_EQ(onScreen(300, 200), RGB(0, 90, 0));
    w.m_bFreeze = true;
    panel.SetMode(kPanelVideo, true);
    EXPECT_EQ(onScreen(300, 200), RGB(8, 0, 8)) << "also while frozen";
}
