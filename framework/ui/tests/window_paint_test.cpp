// What the window paints, composed into an off-screen surface of its size
// and checked by sampling pixels: the order of the elements, the image a
// button shows in each state, freezing, and what reaches the list view,
// panel and seek bar.
#include "fake_element.h"
#include "surface.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kSeekBarColour = RGB(11, 0, 0);
constexpr COLORREF kListColour = RGB(0, 11, 0);
constexpr COLORREF kPanelColour = RGB(0, 0, 11);
constexpr COLORREF kTextColour = RGB(77, 77, 0);

enum Layer { kSeekBar, kList, kPanel, kButton, kText, kImage, kRow };
const char* const kLayerNames[] = {"seek bar", "list",       "panel",   "button",
                                   "text",     "image item", "row item"};

// The layers of one screen laid out as a staircase: the layer drawn k-th
// starts 25 pixels right of the one before and is 200 pixels wide, so at
// the start of each step only the layer drawn last there shows.
class CStaircase {
  public:
    explicit CStaircase(CWindowFixture& fixture)
        : m_window(fixture.Window()), m_seekBar("seek bar", nullptr), m_list("list", nullptr),
          m_panel("panel", nullptr) {
        m_window.m_pSeekBar = &m_seekBar;
        m_window.m_pList = &m_list;
        m_window.m_pPanel = &m_panel;
        m_window.m_nButtonCount = 1;
        m_window.m_nTextCount = 1;
        m_window.m_nImageCount = 1;
        m_window.m_nRowImageCount = 1;
    }

    static int StepX(int step) { return 100 + 25 * step; }
    static constexpr int kY = 300;

    void Place(const Layer (&order)[7]) {
        for (int step = 0; step < 7; ++step)
            Put(order[step], StepX(step));
    }

    COLORREF ColourOf(Layer layer) const {
        switch (layer) {
        case kSeekBar:
            return kSeekBarColour;
        case kList:
            return kListColour;
        case kPanel:
            return kPanelColour;
        case kButton:
            return ::ColourOf(kImageNormal);
        case kText:
            return kTextColour;
        case kImage:
            return ::ColourOf(kImageItem);
        case kRow:
            return ::ColourOf(kImageRow);
        }
        return 0;
    }

  private:
    void Put(Layer layer, int x) {
        const RECT rect = {x, kY, x + 200, kY + 100};
        switch (layer) {
        case kSeekBar:
            m_seekBar.rect = rect;
            m_seekBar.colour = kSeekBarColour;
            break;
        case kList:
            m_list.rect = rect;
            m_list.colour = kListColour;
            break;
        case kPanel:
            m_panel.rect = rect;
            m_panel.colour = kPanelColour;
            break;
        case kButton: {
            CUL2DButton& button = m_window.m_buttonArray[0];
            button.SetPos(x, kY);
            button.SetSize(200, 100);
            button.SetStateCount(1);
            button.SetStateImages(0, kImageNormal, kImagePressed, kImageSelected);
            break;
        }
        case kText: {
            CUL2DText& text = m_window.m_textArray[0];
            text.SetRect(x, kY, 200, 100);
            text.SetTransparent(false);
            text.SetBackgroundColour(kTextColour);
            break;
        }
        case kImage:
            PlaceImage(m_window.m_imageArray[0], kImageItem, x);
            break;
        case kRow:
            PlaceImage(m_window.m_imageArray[kFirstRowItem], kImageRow, x);
            break;
        }
    }
    void PlaceImage(CUL2DImageItem& item, int image, int x) {
        item.SetImage(image);
        item.SetFrameCount(1);
        item.SetPos(x, kY);
    }

    CUL2DWindow& m_window;
    CFakeElement m_seekBar, m_list, m_panel;
};

void ExpectStaircase(const CStaircase& stairs, const Layer (&order)[7], CTestSurface& surface) {
    for (int step = 0; step < 7; ++step) {
        EXPECT_EQ(surface.Pixel(CStaircase::StepX(step) + 5, CStaircase::kY + 50),
                  stairs.ColourOf(order[step]))
            << kLayerNames[order[step]] << " drawn as step " << step;
    }
    EXPECT_EQ(surface.Pixel(50, 50), ColourOf(kImageBackground)) << "background";
}

int g_drawCallbacks = 0;
void CountDrawCallback(CDC* surface) {
    ++g_drawCallbacks;
    surface->FillSolidRect(790, 470, 10, 10, RGB(1, 1, 1));
}

} // namespace

TEST(WindowPaint, PaintAndDrawAllComposeTheElementsEachInItsOrder) {
    struct Case {
        const char* name;
        void (CUL2DWindow::*compose)(CDC*);
        Layer order[7];
    };
    const Case cases[] = {
        {"paint",
         &CUL2DWindow::ComposeScreen,
         {kSeekBar, kList, kPanel, kButton, kText, kImage, kRow}},
        {"DrawAll", &CUL2DWindow::DrawAll, {kPanel, kButton, kSeekBar, kList, kImage, kRow, kText}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWindowFixture fixture;
        CStaircase stairs(fixture);
        stairs.Place(c.order);
        CTestSurface surface(800, 480, RGB(0, 0, 0));
        (fixture.Window().*c.compose)(surface.DC());
        ExpectStaircase(stairs, c.order, surface);
    }
}

TEST(WindowPaint, ButtonsShowTheImageOfTheirState) {
    CWindowFixture fixture;
    fixture.AddButtons(2);
    CUL2DWindow& w = fixture.Window();
    CTestSurface surface(800, 480, RGB(0, 0, 0));
    auto shown = [&](int button) {
        w.ComposeScreen(surface.DC());
        return surface.Pixel(100 * button + 45, 45);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        TestImage button0, button1;
    };
    const Step steps[] = {
        {"at rest", [] {}, kImageNormal, kImageNormal},
        {"finger down on 0", [&] { fixture.Down(45, 45); }, kImagePressed, kImageNormal},
        {"finger up", [&] { fixture.Up(45, 45); }, kImageSelected, kImageNormal},
        {"finger down on 1", [&] { fixture.Down(145, 45); }, kImageNormal, kImagePressed},
        {"0 disabled", [&] { w.SetButtonDisabled(0, true, false); }, kImageDisabled, kImagePressed},
        {"1 pressed and selected",
         [&] {
             fixture.Up(145, 45);
             fixture.Down(145, 45);
         },
         kImageDisabled, kImagePressed},
        {"0 in state 1",
         [&] {
             fixture.Up(145, 45);
             w.SetButtonDisabled(0, false, false);
             w.m_buttonArray[0].SetStateCount(2);
             w.m_buttonArray[0].SetStateImages(1, kImageState1, kImagePressed, kImageSelected);
             w.SetButtonState(0, 1);
         },
         kImageState1, kImageSelected},
        {"0 hidden", [&] { w.ShowButton(0, false); }, kImageBackground, kImageSelected},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(shown(0), ColourOf(step.button0)) << step.name << ": button 0";
        EXPECT_EQ(shown(1), ColourOf(step.button1)) << step.name << ": button 1";
    }
}

TEST(WindowPaint, TransparentButtonsLeaveTheirKeyColourOut) {
    CWindowFixture fixture;
    fixture.AddButtons(1);
    CUL2DWindow& w = fixture.Window();
    w.m_buttonArray[0].SetColourKey(ColourOf(kImageNormal));
    w.SetButtonTransparent(0, true);
    EXPECT_TRUE(w.GetButtonTransparent(0));
    CTestSurface surface(800, 480, RGB(0, 0, 0));
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(surface.Pixel(45, 45), ColourOf(kImageBackground));
    EXPECT_FALSE(fixture.Images()->IsTransparent()) << "the table is left opaque";
}

TEST(WindowPaint, FreezingFillsTheScreenUnlessTheFreezeColourIsMinusOne) {
    CWindowFixture fixture;
    fixture.AddButtons(1);
    CUL2DWindow& w = fixture.Window();
    w.m_pfnDraw = CountDrawCallback;
    w.m_bDrawCallback = TRUE;
    g_drawCallbacks = 0;
    CTestSurface surface(800, 480, RGB(50, 50, 50));

    w.m_bFreeze = true;
    w.m_crFreeze = 0;
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(surface.Pixel(45, 45), RGB(0, 0, 0)) << "black";
    EXPECT_EQ(surface.Pixel(400, 240), RGB(0, 0, 0));
    EXPECT_EQ(surface.Pixel(795, 475), RGB(1, 1, 1)) << "the draw callback still draws";

    w.m_crFreeze = kFreezeShowsScreen;
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(surface.Pixel(45, 45), ColourOf(kImageNormal));
    EXPECT_EQ(surface.Pixel(400, 240), ColourOf(kImageBackground));
    EXPECT_EQ(g_drawCallbacks, 2);

    w.m_bDrawCallback = FALSE;
    w.m_bFreeze = false;
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(g_drawCallbacks, 2) << "disabled callback";
}

TEST(WindowPaint, PlainBackgroundColourWithoutImage) {
    CWindowFixture fixture;
    CUL2DWindow& w = fixture.Window();
    w.m_nBackgroundImage = kNoImage;
    w.m_crBackground = RGB(3, 4, 5);
    CTestSurface surface(800, 480, RGB(50, 50, 50));
    w.ComposeScreen(surface.DC());
    EXPECT_TRUE(surface.AllPixels(RGB(3, 4, 5)));
}

TEST(WindowPaint, LabelsAreDrawnInTheColourOfTheButtonState) {
    CWindowFixture fixture;
    fixture.AddButtons(1);
    CUL2DWindow& w = fixture.Window();
    w.m_buttonArray[0].SetSize(90, 90);
    w.SetButtonText(0, CString(L"MW"));
    w.SetButtonTextSize(0, 90, 90);
    w.SetButtonTextFormat(0, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    w.SetButtonTextStyleNormal(0, true, 40, RGB(250, 250, 250));
    w.SetButtonTextStylePressed(0, true, 40, RGB(1, 250, 1));
    CTestSurface surface(800, 480, RGB(0, 0, 0));
    auto countColour = [&](COLORREF colour) {
        int count = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 90; ++x)
                count += surface.Pixel(x, y) == colour;
        return count;
    };

    w.ComposeScreen(surface.DC());
    EXPECT_EQ(countColour(RGB(250, 250, 250)), 0) << "not shown yet";
    w.ShowButtonText(0, true);
    w.ComposeScreen(surface.DC());
    EXPECT_GT(countColour(RGB(250, 250, 250)), 20) << "normal style";
    fixture.Down(45, 45);
    w.ComposeScreen(surface.DC());
    EXPECT_GT(countColour(RGB(1, 250, 1)), 20) << "pressed style";
    EXPECT_EQ(countColour(RGB(250, 250, 250)), 0);
    w.SetButtonText(0, CString(L""));
    w.ComposeScreen(surface.DC());
    EXPECT_EQ(countColour(RGB(1, 250, 1)), 0) << "an empty label draws nothing";
}

TEST(WindowRouting, TouchesAndTimersReachTheListPanelAndSeekBar) {
    CWindowFixture fixture;
    fixture.AddButtons(1);
    CUL2DWindow& w = fixture.Window();
    std::vector<std::string> log;
    CFakeElement list("list", &log), panel("panel", &log), seekBar("seek bar", &log);
    w.m_pList = &list;
    w.m_pPanel = &panel;
    w.m_pSeekBar = &seekBar;
    using Log = std::vector<std::string>;
    struct Step {
        const char* name;
        std::function<void()> act;
        Log expected;
    };
    const Step steps[] = {
        {"down on empty space", [&] { fixture.Down(400, 300); }, {"list down", "seek bar down"}},
        {"move, no button pressed", [&] { fixture.Move(410, 300); }, {"list move"}},
        {"hover", [&] { fixture.Move(420, 300, false); }, {}},
        {"up, no button pressed", [&] { fixture.Up(410, 300); }, {"panel up", "list up"}},
        {"down on a button", [&] { fixture.Down(45, 45); }, {"list down", "seek bar down"}},
        {"move inside the pressed button", [&] { fixture.Move(50, 45); }, {"list move"}},
        {"move off the pressed button", [&] { fixture.Move(50, 200); }, {}},
        {"move after leaving it", [&] { fixture.Move(50, 210); }, {"list move"}},
        {"up after leaving the button", [&] { fixture.Up(50, 210); }, {"panel up", "list up"}},
        {"down and up on a button", [&] { fixture.Tap(45, 45); }, {"list down", "seek bar down"}},
        {"double click",
         [&] { fixture.DoubleClick(400, 300); },
         {"list down", "seek bar down", "list double click"}},
        {"timer", [&] { w.SendMessage(WM_TIMER, 4, 0); }, {"list timer 4"}},
        {"locked",
         [&] {
             w.m_bButtonsLocked = true;
             fixture.Tap(400, 300);
             fixture.DoubleClick(400, 300);
             w.m_bButtonsLocked = false;
         },
         {}},
    };
    for (const Step& step : steps) {
        log.clear();
        step.act();
        EXPECT_EQ(log, step.expected) << step.name;
    }
}

TEST(WindowRouting, TimersStepOnlyTheMarqueesOfTheirId) {
    CWindowFixture fixture;
    CUL2DWindow& w = fixture.Window();
    w.m_nTextCount = 2;
    for (int i = 0; i < 2; ++i) {
        w.m_textArray[i].SetHost(&w);
        w.m_textArray[i].SetText(CString(L"ABCDE"));
        w.m_textArray[i].SetRect(0, 400 + 30 * i, 300, 30);
    }
    w.m_textArray[0].SetMarquee(true, 40, 60000);
    w.m_textArray[1].SetMarquee(true, 41, 60000);
    w.SendMessage(WM_TIMER, 40, 0);
    w.SendMessage(WM_TIMER, 40, 0);
    EXPECT_EQ(w.m_textArray[0].GetMarqueeText(), CString(L"BCDE"));
    EXPECT_EQ(w.m_textArray[1].GetMarqueeText(), CString(L"ABCDE"));
    w.m_textArray[0].SetMarquee(false, 40, 0);
    w.m_textArray[1].SetMarquee(false, 41, 0);
}
