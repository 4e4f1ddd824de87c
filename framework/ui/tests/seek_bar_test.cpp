// The seek bar: what it draws into a memory surface (sampled pixels), and
// what a real window posts to its main window when a finger presses,
// drags over or hovers over the bar.
#include "ui/seek_bar.h"

#include "surface.h"
#include "touch_script.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF kPaper = RGB(1, 2, 3);
constexpr COLORREF kBackColour = RGB(40, 40, 40);
constexpr COLORREF kFillColour = RGB(0, 180, 0);
constexpr COLORREF kThumbColour = RGB(250, 250, 0);

enum { kBackImage = 1, kFillImage, kThumbImage, kImageLimit };
COLORREF BackImage(int, int) {
    return RGB(60, 0, 0);
}
COLORREF FillImage(int, int) {
    return RGB(0, 0, 160);
}
// 10 x 12, with a key-coloured frame one pixel wide.
COLORREF ThumbImage(int x, int y) {
    return x == 0 || y == 0 || x == 9 || y == 11 ? kImageKeyColour : kThumbColour;
}

// A bar 100 pixels wide at (20, 30), 8 high.
const RECT kBar = {20, 30, 120, 38};
const RECT kTouch = {10, 20, 130, 48};

class SeekBarDrawTest : public ::testing::Test {
  protected:
    CUL2DImageRow rows[kImageLimit] = {{kBackImage, L"", nullptr},
                                       {kFillImage, L"", nullptr},
                                       {kThumbImage, L"", nullptr},
                                       {kImageLimit, L"", nullptr}};
    CUL2DImageTable table{rows};
    CTestSurface surface{200, 120, kPaper};
    CUL2DSeekBar bar;

    void SetUp() override {
        rows[0].bitmap = MakeBitmap(200, 20, BackImage);
        rows[1].bitmap = MakeBitmap(200, 20, FillImage);
        rows[2].bitmap = MakeBitmap(10, 12, ThumbImage);
        bar.SetRect(20, 30, 100, 8);
        bar.SetColours(kBar, kTouch, kBackColour, kFillColour);
        bar.SetImageTable(&table);
        bar.SetVisible(true);
    }
    void TearDown() override {
        for (CUL2DImageRow& row : rows)
            if (row.bitmap)
                DeleteObject(row.bitmap);
    }
    void Draw(int position, int total) {
        surface.Fill(kPaper);
        bar.SetCurrentTime(position);
        bar.SetTotalTime(total);
        bar.Draw(surface.DC(), false);
    }
    // Pixels of a rectangle that are no longer the paper.
    int InkIn(const RECT& rect) const {
        int ink = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                ink += surface.Pixel(x, y) != kPaper;
        return ink;
    }
};

} // namespace

TEST_F(SeekBarDrawTest, FillFollowsPositionOverTotal) {
    struct Case {
        const char* name;
        int position, total;
        int fillEnd; // first pixel of the background after the fill
    };
    const Case cases[] = {
        {"no total: empty fill", 30, 0, 20},
        {"a negative total: empty fill", 30, -10, 20},
        {"start", 0, 600, 20},
        {"a negative position", -30, 600, 20},
        {"half", 300, 600, 70},
        {"beyond the total: full fill", 900, 600, 120},
    };
    for (const Case& c : cases) {
        Draw(c.position, c.total);
        if (c.fillEnd > kBar.left) {
            EXPECT_EQ(surface.Pixel(kBar.left, kBar.top), kFillColour) << c.name;
            EXPECT_EQ(surface.Pixel(c.fillEnd - 1, kBar.bottom - 1), kFillColour) << c.name;
        }
        if (c.fillEnd < kBar.right) {
            EXPECT_EQ(surface.Pixel(c.fillEnd, kBar.top), kBackColour) << c.name;
            EXPECT_EQ(surface.Pixel(kBar.right - 1, kBar.bottom - 1), kBackColour) << c.name;
        }
        EXPECT_EQ(surface.Pixel(kBar.right, kBar.top), kPaper) << c.name << ": right of the bar";
        EXPECT_EQ(surface.Pixel(kBar.left, kBar.bottom), kPaper) << c.name << ": below the bar";
    }
}

TEST_F(SeekBarDrawTest, ImagesAndTheThumbCentredOnTheFillEnd) {
    bar.SetImages(kBar, kTouch, kBackImage, kFillImage, kThumbImage);
    bar.SetTransparent(true);
    bar.SetColourKey(kImageKeyColour);
    Draw(300, 600);
    // The thumb, 10 x 12, covers x 65 .. 74 and y 28 .. 39.
    EXPECT_EQ(surface.Pixel(25, 34), FillImage(0, 0)) << "fill image";
    EXPECT_EQ(surface.Pixel(110, 34), BackImage(0, 0)) << "background image";
    EXPECT_EQ(surface.Pixel(66, 29), kThumbColour) << "thumb's top left";
    EXPECT_EQ(surface.Pixel(73, 38), kThumbColour) << "thumb's bottom right";
    EXPECT_EQ(surface.Pixel(65, 34), FillImage(0, 0)) << "key pixels let the fill show";
    EXPECT_EQ(surface.Pixel(74, 34), BackImage(0, 0)) << "key pixels let the background show";
    EXPECT_EQ(surface.Pixel(66, 27), kPaper) << "above the thumb";
    EXPECT_FALSE(table.IsTransparent()) << "the table is opaque again";

    Draw(0, 0);
    EXPECT_EQ(surface.Pixel(16, 34), kThumbColour) << "no total: the thumb on the left edge";
    EXPECT_EQ(surface.Pixel(25, 34), BackImage(0, 0)) << "and no fill";

    bar.SetTransparent(false);
    Draw(300, 600);
    EXPECT_EQ(surface.Pixel(65, 34), kImageKeyColour) << "opaque thumb";
}

TEST_F(SeekBarDrawTest, WithoutImagesOrTableTheColoursStillShow) {
    bar.SetImages(kBar, kTouch, 0, 0, 0);
    bar.SetImageTable(nullptr);
    Draw(300, 600);
    EXPECT_EQ(surface.Pixel(25, 34), kFillColour);
    EXPECT_EQ(surface.Pixel(110, 34), kBackColour);

    bar.SetImages(kBar, kTouch, kBackImage, kFillImage, kThumbImage);
    Draw(300, 600);
    EXPECT_TRUE(surface.AllPixels(kPaper)) << "images without a table draw nothing";
}

TEST_F(SeekBarDrawTest, HiddenDrawsNothing) {
    bar.SetTimeText(true, kSeekTimeHours, {0, 50, 90, 72}, {100, 50, 190, 72}, RGB(255, 255, 255),
                    RGB(255, 255, 255), DT_LEFT, DT_RIGHT, L"Vexa", 20, FW_BOLD);
    bar.SetVisible(false);
    Draw(300, 600);
    EXPECT_TRUE(surface.AllPixels(kPaper));
}

TEST_F(SeekBarDrawTest, TimeTextsAreDrawnInTheirRectanglesWhenShown) {
    const RECT elapsed = {0, 60, 90, 90}, total = {100, 60, 190, 90};
    const RECT between = {90, 60, 100, 90}, under = {0, 90, 200, 120};
    const COLORREF white = RGB(255, 255, 255);
    bar.SetTimeText(false, kSeekTimeHours, elapsed, total, white, white, DT_LEFT | DT_VCENTER,
                    DT_RIGHT | DT_VCENTER, L"Vexa", 26, FW_NORMAL);
    Draw(65, 3725);
    EXPECT_EQ(InkIn(elapsed), 0) << "not shown";
    EXPECT_EQ(InkIn(total), 0) << "not shown";

    bar.SetTimeText(true, kSeekTimeHours, elapsed, total, white, white, DT_LEFT | DT_VCENTER,
                    DT_RIGHT | DT_VCENTER, L"Vexa", 26, FW_NORMAL);
    Draw(65, 3725);
    EXPECT_GT(InkIn(elapsed), 20);
    EXPECT_GT(InkIn(total), 20);
    EXPECT_EQ(InkIn(between) + InkIn(under), 0) << "nothing outside the rectangles";
    EXPECT_EQ(surface.Pixel(20, 30), kFillColour) << "the bar as well";
}

// The times keep their fonts between draws: a font or colour set later is
// the one the next draw uses.
TEST_F(SeekBarDrawTest, TimesDrawnAgainTakeTheFontSetSince) {
    const RECT elapsed = {0, 60, 90, 90}, total = {100, 60, 190, 90};
    const COLORREF white = RGB(255, 255, 255), red = RGB(255, 0, 0);
    bar.SetTimeText(true, kSeekTimeHours, elapsed, total, white, white, DT_LEFT | DT_VCENTER,
                    DT_RIGHT | DT_VCENTER, L"Vexa", 14, FW_NORMAL);
    Draw(65, 3725);
    const int small = InkIn(elapsed);
    ASSERT_GT(small, 10);
    bar.SetTimeText(true, kSeekTimeHours, elapsed, total, white, white, DT_LEFT | DT_VCENTER,
                    DT_RIGHT | DT_VCENTER, L"Vexa", 28, FW_BOLD);
    Draw(65, 3725);
    EXPECT_GT(InkIn(elapsed), small * 2) << "the larger, bold font";

    bar.SetTimeText(true, kSeekTimeHours, elapsed, total, red, white, DT_LEFT | DT_VCENTER,
                    DT_RIGHT | DT_VCENTER, L"Vexa", 28, FW_BOLD);
    Draw(65, 3725);
    int redInk = 0;
    for (int y = elapsed.top; y < elapsed.bottom; ++y)
        for (int x = elapsed.left; x < elapsed.right; ++x)
            redInk += surface.Pixel(x, y) == red;
    EXPECT_GT(redInk, 10) << "the new colour";
}

TEST_F(SeekBarDrawTest, DrawAtMovesTheBarIntoAnotherSurface) {
    const RECT elapsed = {20, 60, 110, 90};
    bar.SetTimeText(true, kSeekTimeMinutes, elapsed, {0, 0, 0, 0}, RGB(255, 255, 255), 0,
                    DT_LEFT | DT_VCENTER, DT_RIGHT, L"Vexa", 26, FW_NORMAL);
    bar.SetCurrentTime(300);
    bar.SetTotalTime(600);

    // As the players draw it into their own surface: that surface's origin
    // lies at (x - 9, y - 5) of the window, so the bar lands at (9, 5).
    bar.DrawAt(surface.DC(), -9, -5, true);
    EXPECT_EQ(surface.Pixel(9, 5), kFillColour) << "relative";
    EXPECT_EQ(surface.Pixel(108, 12), kBackColour);
    EXPECT_EQ(surface.Pixel(8, 5), kPaper);
    EXPECT_EQ(surface.Pixel(9, 13), kPaper);
    EXPECT_GT(InkIn({9, 35, 99, 65}), 20) << "the text moves along";
    EXPECT_EQ(InkIn({0, 65, 200, 120}), 0);

    // Without `relative` only the bar moves, by (-dx, -dy).
    surface.Fill(kPaper);
    bar.DrawAt(surface.DC(), 10, 20, false);
    EXPECT_EQ(surface.Pixel(10, 10), kFillColour) << "not relative";
    EXPECT_EQ(surface.Pixel(100, 17), kBackColour);
    EXPECT_EQ(surface.Pixel(20, 30), kPaper);
    EXPECT_GT(InkIn(elapsed), 20) << "the text stays";
}

// The movie player's bar on a real window: 369 pixels wide at (94, 347),
// touch rectangle (84, 337) - (473, 365), seek message 1194.
namespace {

constexpr UINT kSeekMessage = 1194;
const RECT kMovieBar = {94, 347, 463, 355};
const RECT kMovieTouch = {84, 337, 473, 365};

Post Seek(int position, int total) {
    return {kSeekMessage, static_cast<WPARAM>(position), total};
}

class SeekBarWindowTest : public ::testing::Test {
  protected:
    CWindowFixture fixture;
    CUL2DSeekBar& bar = fixture.Window().m_seekBar;

    void SetUp() override {
        fixture.AddButtons(2);
        Reset();
    }
    // The bar as the movie player sets it, on a window neither frozen nor
    // locked, button 1 back in its place.
    void Reset() {
        CUL2DWindow& w = fixture.Window();
        w.m_bFreeze = false;
        w.m_bButtonsLocked = false;
        w.m_buttonArray[1].SetTouchPos(100, 0);
        w.m_buttonArray[1].SetTouchSize(90, 90);
        bar.SetTouchDisabled(false);
        bar.SetRect(94, 347, 369, 8);
        bar.SetColours(kMovieBar, kMovieTouch, kBackColour, kFillColour);
        bar.SetMessage(kSeekMessage);
        bar.SetTotalTime(600);
        bar.SetCurrentTime(10);
        bar.SetVisible(true);
    }
};

} // namespace

TEST_F(SeekBarWindowTest, APressPostsThePositionUnderTheFinger) {
    CUL2DWindow& w = fixture.Window();
    ExpectPosts(fixture,
                {
                    {"middle",
                     nullptr,
                     [&] { fixture.Tap(278, 350); },
                     {Seek(299, 600), FingerDownPost(278, 350), FingerUpPost(278, 350)}},
                    {"left of the bar, inside the touch rectangle",
                     nullptr,
                     [&] { fixture.Tap(85, 340); },
                     {Seek(0, 600), FingerDownPost(85, 340), FingerUpPost(85, 340)}},
                    {"right of the bar, inside the touch rectangle",
                     nullptr,
                     [&] { fixture.Tap(472, 364); },
                     {Seek(600, 600), FingerDownPost(472, 364), FingerUpPost(472, 364)}},
                    {"the touch rectangle's right edge is outside",
                     nullptr,
                     [&] { fixture.Tap(473, 350); },
                     {FingerDownPost(473, 350), FingerUpPost(473, 350)}},
                    {"above the touch rectangle",
                     nullptr,
                     [&] { fixture.Tap(278, 336); },
                     {FingerDownPost(278, 336), FingerUpPost(278, 336)}},
                    {"no total",
                     [&] { bar.SetTotalTime(0); },
                     [&] { fixture.Tap(278, 350); },
                     {Seek(0, 0), FingerDownPost(278, 350), FingerUpPost(278, 350)}},
                    {"a negative total",
                     [&] { bar.SetTotalTime(-1); },
                     [&] { fixture.Tap(278, 350); },
                     {Seek(0, -1), FingerDownPost(278, 350), FingerUpPost(278, 350)}},
                    {"touch disabled",
                     [&] { bar.SetTouchDisabled(true); },
                     [&] { fixture.Tap(278, 350); },
                     {FingerDownPost(278, 350), FingerUpPost(278, 350)}},
                    {"hidden",
                     [&] { bar.SetVisible(false); },
                     [&] { fixture.Tap(278, 350); },
                     {FingerDownPost(278, 350), FingerUpPost(278, 350)}},
                    {"a drag seeks once, where it starts",
                     nullptr,
                     [&] {
                         fixture.Down(100, 350);
                         for (int x = 120; x <= 460; x += 20)
                             fixture.Move(x, 350);
                         fixture.Move(500, 400); // and off the bar
                         fixture.Up(500, 400);
                     },
                     {Seek(9, 600), FingerDownPost(100, 350), FingerUpPost(500, 400)}},
                    {"hovering over the bar posts nothing",
                     nullptr,
                     [&] {
                         fixture.Move(200, 350, false);
                         fixture.Move(300, 350, false);
                     },
                     {}},
                    {"a double click seeks again",
                     nullptr,
                     [&] { fixture.DoubleClick(278, 350); },
                     {Seek(299, 600), FingerDownPost(278, 350)}},
                    {"the bar is asked before the buttons",
                     [&] {
                         w.m_buttonArray[1].SetTouchPos(250, 340);
                         w.m_buttonArray[1].SetTouchSize(50, 20);
                     },
                     [&] { fixture.Tap(278, 350); },
                     {Seek(299, 600),
                      {UM_BUTTON_DOWN, 1, 0},
                      FingerDownPost(278, 350),
                      {UM_BUTTON_UP, 1, 0},
                      FingerUpPost(278, 350)}},
                    {"frozen: only the freeze ids",
                     [&] { w.m_bFreeze = true; },
                     [&] { fixture.Tap(278, 350); },
                     {{kMsgFreezeDown, 278, 350}, {kMsgFreezeUp, 278, 350}}},
                    {"locked: only the release",
                     [&] { w.m_bButtonsLocked = true; },
                     [&] { fixture.Tap(278, 350); },
                     {{kMsgLockedUp, 278, 350}}},
                },
                [&] { Reset(); });
    EXPECT_EQ(bar.GetCurrentTime(), 10) << "the bar never moves itself";
}

TEST_F(SeekBarWindowTest, TheWindowPaintsTheBarWithItsTransparentThumb) {
    CUL2DImageRow rows[] = {{1, L"", nullptr}, {2, L"", nullptr}};
    rows[0].bitmap = MakeBitmap(10, 12, ThumbImage);
    CUL2DImageTable thumbs{rows};
    CUL2DWindow& w = fixture.Window();
    bar.SetImages(kMovieBar, kMovieTouch, 0, 0, 1);
    bar.SetImageTable(&thumbs);
    bar.SetCurrentTime(300); // fill width 184: the thumb covers x 273 .. 282
    w.SetSeekBarTransparent(true);
    w.SetSeekBarColourKey(kImageKeyColour);

    CTestSurface surface(800, 480, kPaper);
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(surface.Pixel(94, 347), kFillColour);
    EXPECT_EQ(surface.Pixel(462, 354), kBackColour);
    EXPECT_EQ(surface.Pixel(277, 350), kThumbColour);
    EXPECT_EQ(surface.Pixel(273, 350), kFillColour) << "transparent through the window";
    EXPECT_EQ(surface.Pixel(282, 350), kBackColour);

    bar.SetVisible(false);
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(surface.Pixel(94, 347), ColourOf(kImageBackground)) << "hidden";
    DeleteObject(rows[0].bitmap);
}

// The bar redrawn over a strip of another image, as the players redraw
// their time bar: the strip, the bar and its times past the bar's own
// rectangle reach the screen at once, also while frozen.
TEST(SeekBarOnScreen, RedrawOverAnImageDrawsTheWholeStrip) {
    CWindowFixture fixture(true);
    CUL2DWindow& w = fixture.Window();
    CUL2DSeekBar& bar = w.m_seekBar;
    const RECT strip = {10, 20, 150, 70};
    const RECT elapsed = {12, 40, 80, 68};
    const COLORREF white = RGB(255, 255, 255);
    bar.SetRect(kBar.left, kBar.top, kBar.right - kBar.left, kBar.bottom - kBar.top);
    bar.SetColours(kBar, kTouch, kBackColour, kFillColour);
    bar.SetTimeText(true, kSeekTimeHours, elapsed, RECT{80, 40, 148, 68}, white, white,
                    DT_LEFT | DT_VCENTER, DT_RIGHT | DT_VCENTER, L"Vexa", 26, FW_NORMAL);
    bar.SetTotalTime(100);
    bar.SetCurrentTime(50);
    bar.SetVisible(true);
    CClientDC dc(&w);
    ASSERT_NE(dc.GetSafeHdc(), nullptr);
    const auto textPixels = [&] {
        int ink = 0;
        for (int y = elapsed.top; y < elapsed.bottom; ++y)
            for (int x = elapsed.left; x < elapsed.right; ++x)
                ink += dc.GetPixel(x, y) == white;
        return ink;
    };
    ASSERT_EQ(dc.GetPixel(11, 21), ColourOf(kImageBackground)) << "painted before";

    w.RedrawSeekBarOver(kImageOther, strip);
    EXPECT_EQ(dc.GetPixel(11, 21), ColourOf(kImageOther)) << "the strip's image";
    EXPECT_EQ(dc.GetPixel(149, 69), ColourOf(kImageOther));
    EXPECT_EQ(dc.GetPixel(9, 21), ColourOf(kImageBackground)) << "left of the strip";
    EXPECT_EQ(dc.GetPixel(11, 70), ColourOf(kImageBackground)) << "under the strip";
    EXPECT_EQ(dc.GetPixel(21, 34), kFillColour);
    EXPECT_EQ(dc.GetPixel(118, 34), kBackColour);
    EXPECT_GT(textPixels(), 20) << "the elapsed time";

    w.m_bFreeze = true;
    bar.SetCurrentTime(100);
    w.RedrawSeekBarOver(kImageOther, strip);
    EXPECT_EQ(dc.GetPixel(118, 34), kFillColour) << "also while frozen";
}
