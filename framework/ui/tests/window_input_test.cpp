// Touches sent to a real UI-library window become element state changes
// and the notification ids posted to the program's main window. Buttons
// 0 to 3 lie side by side: button i covers x 100 i .. 100 i + 89, y 0 .. 89.
#include "window_fixture.h"

#include "surface.h"

#include <ce/thread_priority.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using WindowAction = std::function<void(CWindowFixture&)>;
using WindowCheck = std::function<void(CUL2DWindow&)>;

struct TouchCase {
    const char* name;
    WindowAction setup;
    WindowAction touch;
    std::vector<Post> expected;
    WindowCheck check;
};

constexpr int kEmptyX = 450, kEmptyY = 300; // no button there

Post ButtonDown(int i) {
    return {UM_BUTTON_DOWN, static_cast<WPARAM>(i), 0};
}
Post ButtonUp(int i) {
    return {UM_BUTTON_UP, static_cast<WPARAM>(i), 0};
}
Post Leave(int i) {
    return {kMsgLeave, static_cast<WPARAM>(i), 0};
}
Post FingerDown(int x, int y) {
    return {UM_LBUTTON_DOWN, static_cast<WPARAM>(x), y};
}
Post FingerUp(int x, int y) {
    return {UM_LBUTTON_UP, static_cast<WPARAM>(x), y};
}

void NoSetup(CWindowFixture&) {}

const TouchCase kTouchCases[] = {
    {"press and release on the same button",
     NoSetup,
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {ButtonDown(1), FingerDown(150, 40), ButtonUp(1), FingerUp(150, 40)},
     [](CUL2DWindow& w) {
         EXPECT_TRUE(w.m_buttonArray[1].IsSelected()) << "stays selected";
         EXPECT_FALSE(w.m_buttonArray[1].IsPressed());
         EXPECT_EQ(w.m_nFocusButton, 1);
         EXPECT_EQ(w.m_nPressedButton, -1);
     }},
    {"release over another button without a move",
     NoSetup,
     [](CWindowFixture& f) {
         f.Down(150, 40);
         f.Up(250, 40);
     },
     {ButtonDown(1), FingerDown(150, 40), ButtonUp(1), FingerUp(250, 40)},
     [](CUL2DWindow& w) { EXPECT_FALSE(w.m_buttonArray[2].IsSelected()); }},
    {"slide off onto another button and release",
     NoSetup,
     [](CWindowFixture& f) {
         f.Down(150, 40);
         f.Move(160, 50); // still inside
         f.Move(250, 40);
         f.Up(250, 40);
     },
     {ButtonDown(1), FingerDown(150, 40), Leave(1), FingerUp(250, 40)},
     [](CUL2DWindow& w) {
         EXPECT_FALSE(w.m_buttonArray[1].IsSelected());
         EXPECT_FALSE(w.m_buttonArray[1].IsPressed());
         EXPECT_FALSE(w.m_buttonArray[2].IsPressed()) << "a slide presses nothing";
         EXPECT_EQ(w.m_nFocusButton, -1);
     }},
    {"hover moves are ignored",
     NoSetup,
     [](CWindowFixture& f) {
         f.Down(150, 40);
         f.Move(kEmptyX, kEmptyY, false);
         f.Up(150, 40);
     },
     {ButtonDown(1), FingerDown(150, 40), ButtonUp(1), FingerUp(150, 40)},
     nullptr},
    {"a disabled button is never pressed",
     [](CWindowFixture& f) { f.Window().m_buttonArray[1].SetDisabled(true); },
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {FingerDown(150, 40), FingerUp(150, 40)},
     [](CUL2DWindow& w) {
         EXPECT_FALSE(w.m_buttonArray[1].IsSelected());
         EXPECT_EQ(w.m_nFocusButton, -1);
     }},
    {"a hidden button is never pressed",
     [](CWindowFixture& f) { f.Window().m_buttonArray[1].SetVisible(false); },
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {FingerDown(150, 40), FingerUp(150, 40)},
     nullptr},
    {"a button without touch size is never pressed",
     [](CWindowFixture& f) { f.Window().m_buttonArray[1].SetTouchSize(0, 0); },
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {FingerDown(150, 40), FingerUp(150, 40)},
     nullptr},
    {"locked buttons report only the release",
     [](CWindowFixture& f) { f.Window().m_bButtonsLocked = true; },
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {{kMsgLockedUp, 150, 40}},
     [](CUL2DWindow& w) { EXPECT_FALSE(w.m_buttonArray[1].IsSelected()); }},
    {"frozen, touches go to the program only",
     [](CWindowFixture& f) { f.Window().m_bFreeze = true; },
     [](CWindowFixture& f) {
         f.Down(150, 40);
         f.Move(250, 40);
         f.Up(150, 40);
     },
     {{kMsgFreezeDown, 150, 40}, {kMsgFreezeUp, 150, 40}},
     [](CUL2DWindow& w) {
         EXPECT_FALSE(w.m_buttonArray[1].IsSelected());
         EXPECT_EQ(w.m_nFocusButton, -1);
     }},
    {"frozen and locked, freezing wins",
     [](CWindowFixture& f) {
         f.Window().m_bFreeze = true;
         f.Window().m_bButtonsLocked = true;
     },
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {{kMsgFreezeDown, 150, 40}, {kMsgFreezeUp, 150, 40}},
     nullptr},
    {"while an effect runs nothing happens",
     [](CWindowFixture& f) { f.Window().m_bEffectRunning = true; },
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {},
     nullptr},
    {"overlapping buttons: the lower index is pressed",
     [](CWindowFixture& f) {
         f.Window().m_buttonArray[2].SetTouchPos(120, 20);
         f.Window().m_buttonArray[3].SetTouchPos(130, 30);
     },
     [](CWindowFixture& f) { f.Down(150, 40); },
     {ButtonDown(1), FingerDown(150, 40)},
     [](CUL2DWindow& w) { EXPECT_FALSE(w.m_buttonArray[2].IsPressed()); }},
    {"pressing another button unselects the previous focus",
     [](CWindowFixture& f) { f.Window().SelectButton(3); },
     [](CWindowFixture& f) { f.Tap(50, 40); },
     {ButtonDown(0), FingerDown(50, 40), ButtonUp(0), FingerUp(50, 40)},
     [](CUL2DWindow& w) {
         EXPECT_FALSE(w.m_buttonArray[3].IsSelected());
         EXPECT_TRUE(w.m_buttonArray[0].IsSelected());
         EXPECT_EQ(w.m_nFocusButton, 0);
     }},
    {"a latching focus stays selected",
     [](CWindowFixture& f) {
         f.Window().m_buttonArray[3].SetLatch(true);
         f.Window().SelectButton(3);
     },
     [](CWindowFixture& f) { f.Tap(50, 40); },
     {ButtonDown(0), FingerDown(50, 40), ButtonUp(0), FingerUp(50, 40)},
     [](CUL2DWindow& w) { EXPECT_TRUE(w.m_buttonArray[3].IsSelected()); }},
    {"a tap on empty space keeps the focus",
     [](CWindowFixture& f) { f.Window().SelectButton(2); },
     [](CWindowFixture& f) { f.Tap(kEmptyX, kEmptyY); },
     {FingerDown(kEmptyX, kEmptyY), FingerUp(kEmptyX, kEmptyY)},
     [](CUL2DWindow& w) {
         EXPECT_EQ(w.m_nFocusButton, 2);
         EXPECT_TRUE(w.m_buttonArray[2].IsSelected());
     }},
    {"a double click presses like a touch",
     NoSetup,
     [](CWindowFixture& f) {
         f.Tap(150, 40);
         f.DoubleClick(150, 40);
         f.Up(150, 40);
     },
     {ButtonDown(1), FingerDown(150, 40), ButtonUp(1), FingerUp(150, 40), ButtonDown(1),
      FingerDown(150, 40), ButtonUp(1), FingerUp(150, 40)},
     nullptr},
    {"an id of -1 is not posted",
     [](CWindowFixture& f) {
         f.Window().m_uiMsgLButtonDown = kNoNotification;
         f.Window().m_uiMsgButtonUp = kNoNotification;
     },
     [](CWindowFixture& f) { f.Tap(150, 40); },
     {ButtonDown(1), FingerUp(150, 40)},
     nullptr},
};

} // namespace

TEST(WindowTouch, TouchesPostTheNotificationsOfTheirCase) {
    for (const TouchCase& c : kTouchCases) {
        SCOPED_TRACE(c.name);
        CWindowFixture fixture;
        fixture.AddButtons(4);
        c.setup(fixture);
        c.touch(fixture);
        const std::vector<Post> posts = fixture.TakePosts();
        EXPECT_EQ(posts, c.expected) << c.name << ": got " << Describe(posts);
        if (c.check)
            c.check(fixture.Window());
    }
}

TEST(WindowTouch, CycleAdvancesTheStateOnEachReleaseAndWraps) {
    CWindowFixture fixture;
    fixture.AddButtons(2);
    CUL2DButton& button = fixture.Window().m_buttonArray[1];
    button.SetStateCount(3);
    button.SetCycle(true);
    const UINT expected[] = {1, 2, 0};
    for (UINT state : expected) {
        fixture.Tap(150, 40);
        EXPECT_EQ(button.GetCurrentState(), state);
    }
}

TEST(WindowTouch, CreationRaisesTheUiThreadToCeHighest) {
    ASSERT_TRUE(ce::SetThreadPriority(GetCurrentThread(), ce::kPriorityNormal));
    CWindowFixture fixture;
    EXPECT_EQ(CeGetThreadPriority(GetCurrentThread()), ce::kLevelBase + ce::kPriorityHighest);
    EXPECT_FALSE(fixture.Window().m_bFreeze);
    EXPECT_TRUE(fixture.Window().GetStyle() & WS_VISIBLE);
    EXPECT_EQ(fixture.Window().GetDlgCtrlID(), static_cast<int>(kViewWindowId));
    ce::SetThreadPriority(GetCurrentThread(), ce::kPriorityNormal);
}

// Operations on bad indexes change nothing, whether the index is negative
// (the -1 of "no button") or at or past the count or the array.
TEST(WindowIndexes, BadIndexesAreIgnored) {
    CWindowFixture fixture;
    CUL2DWindow& w = fixture.Window();
    fixture.AddButtons(3);
    w.m_nTextCount = 2;
    w.m_nImageCount = 2;
    w.m_nRowImageCount = 2;
    for (int i = 0; i < 2; ++i) {
        w.m_imageArray[i].SetFrameCount(4);
        w.m_imageArray[kFirstRowItem + i].SetFrameCount(4);
    }
    struct IndexCase {
        const char* name;
        int index;
    };
    const IndexCase cases[] = {{"negative", -1},        {"very negative", -70},
                               {"at the count", 3},     {"button array size", 70},
                               {"text array size", 30}, {"image array size", 20}};
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = c.index;
        EXPECT_EQ(w.GetButtonState(i), -1);
        w.SetButtonState(i, 0);
        w.SelectButton(i);
        w.SetButtonDisabled(i, true, true);
        w.ShowButton(i, false);
        w.SetButtonText(i, CString(L"X"));
        w.SetButtonCycle(i, true);
        EXPECT_FALSE(w.GetButtonCycle(i));
        w.SetText(i, CString(L"changed"));
        w.SetImageItemFrame(i, 1);
        w.ShowImageItem(i, false, true);
        w.SetRowItemFrame(i, 1);
        w.ShowRowItem(i, false, true, true);
    }
    EXPECT_EQ(w.m_nFocusButton, -1);
    for (int i = 0; i < kWindowButtons; ++i) {
        EXPECT_TRUE(w.m_buttonArray[i].IsVisible()) << i;
        EXPECT_FALSE(w.m_buttonArray[i].IsDisabled()) << i;
        EXPECT_FALSE(w.m_buttonArray[i].GetCycle()) << i;
        EXPECT_STREQ(w.m_buttonArray[i].Label().GetText(), L"") << i;
    }
    for (int i = 0; i < kWindowTexts; ++i)
        EXPECT_TRUE(w.m_textArray[i].GetText().IsEmpty()) << i;
    for (int i = 0; i < kWindowImageItems + kWindowRowItems; ++i) {
        EXPECT_EQ(w.m_imageArray[i].GetFrame(), 0) << i;
        EXPECT_TRUE(w.m_imageArray[i].IsVisible()) << i;
    }
}

TEST(WindowIndexes, CountsPastTheArraysReachOnlyTheArrays) {
    CWindowFixture fixture;
    CUL2DWindow& w = fixture.Window();
    w.m_nButtonCount = 1000;
    w.m_nTextCount = 1000;
    EXPECT_EQ(w.GetButtonState(kWindowButtons), -1);
    EXPECT_EQ(w.GetButtonState(kWindowButtons - 1), 0);
    w.SetText(kWindowTexts, CString(L"past the array"));
    fixture.Tap(kEmptyX, kEmptyY); // searches all 70 buttons, no further
    CTestSurface surface(800, 480, RGB(0, 0, 0));
    w.DrawAll(surface.DC());
    EXPECT_EQ(surface.Pixel(5, 5), ColourOf(kImageBackground));
}
