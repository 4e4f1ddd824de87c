// The cross-fade thread of a button on a real window: it runs to its end,
// stops on request between frames (also while the UI thread holds the
// window's draw lock, as painting does), and each button fades with its
// own parameters.
#include "ui/mem_dc.h"

#include "window_fixture.h"

#include <gtest/gtest.h>

namespace {

// The window is shown: a fade reads the screen under its button first,
// and stops at once where that fails, as on a hidden window.
class ButtonFadeTest : public ::testing::Test {
  protected:
    ButtonFadeTest() : fixture(true) {}
    void SetUp() override {
        fixture.AddButtons(2);
        CClientDC reference(&fixture.Window());
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(surfaces[i].Create(&reference, 90, 90));
            Button(i).SetAnimation(true, &surfaces[i], &fixture.Window());
        }
        fixture.Window().RedrawButtons();
    }
    CUL2DButton& Button(int i) { return fixture.Window().m_buttonArray[i]; }
    // Far longer than any test runs: only a stop ends it.
    void MakeEndless(int i) { Button(i).SetAnimationTiming(100000, 1000); }
    bool WaitUntilIdle(int i) {
        return fixture.PumpUntil([&] { return !Button(i).IsAnimating(); });
    }
    COLORREF OnScreen(int x, int y) {
        CClientDC dc(&fixture.Window());
        return dc.GetPixel(x, y);
    }

    CWindowFixture fixture;
    CUL2DMemDC surfaces[2];
};

} // namespace

TEST_F(ButtonFadeTest, APressFadesToThePressedLookAndEnds) {
    Button(0).SetAnimationTiming(3, 1);
    fixture.Down(45, 45);
    EXPECT_TRUE(WaitUntilIdle(0));
    EXPECT_EQ(surfaces[0].GetPixel(45, 45), ColourOf(kImagePressed)) << "the new look";
}

TEST_F(ButtonFadeTest, AStopRequestEndsAFadeBetweenFrames) {
    MakeEndless(0);
    fixture.Down(45, 45);
    ASSERT_TRUE(Button(0).IsAnimating());
    Button(0).StopAnimation(false);
    EXPECT_FALSE(Button(0).IsAnimating());
}

TEST_F(ButtonFadeTest, PaintingStopsAFadeWhileHoldingTheDrawLock) {
    MakeEndless(0);
    fixture.Down(45, 45);
    ASSERT_TRUE(Button(0).IsAnimating());
    fixture.Window().RedrawButtons(); // draws every button under the lock
    EXPECT_FALSE(Button(0).IsAnimating());

    fixture.Up(45, 45); // the release fades to the selected look
    ASSERT_TRUE(Button(0).IsAnimating());
    fixture.Window().Lock();
    Button(0).StopAnimation(false);
    fixture.Window().Unlock();
    EXPECT_FALSE(Button(0).IsAnimating());
}

TEST_F(ButtonFadeTest, EachButtonFadesWithItsOwnParameters) {
    MakeEndless(0);
    Button(1).SetAnimationTiming(2, 1);
    Button(0).DrawAnimated(fixture.Images());
    Button(1).DrawAnimated(fixture.Images());
    EXPECT_TRUE(WaitUntilIdle(1)) << "button 1's short fade ends";
    EXPECT_TRUE(Button(0).IsAnimating()) << "button 0's long one goes on";
    Button(0).StopAnimation(false);
    EXPECT_FALSE(Button(0).IsAnimating());
}

TEST_F(ButtonFadeTest, DisabledAnimationDrawsAtOnce) {
    Button(0).SetAnimation(false, nullptr, &fixture.Window());
    fixture.Down(45, 45);
    EXPECT_FALSE(Button(0).IsAnimating());
    EXPECT_FALSE(Button(0).IsAnimated());
}

TEST_F(ButtonFadeTest, StoppingWithTheFinalFrameShowsTheNewLook) {
    MakeEndless(0);
    fixture.Down(45, 45);
    ASSERT_TRUE(Button(0).IsAnimating());
    Button(0).StopAnimation(true);
    EXPECT_EQ(OnScreen(45, 45), ColourOf(kImagePressed));
}

TEST_F(ButtonFadeTest, AFadeThatRunsOutEndsOnTheLastFrame) {
    Button(0).SetAnimationTiming(4, 1);
    fixture.Down(45, 45);
    ASSERT_TRUE(WaitUntilIdle(0));
    const COLORREF pressed = ColourOf(kImagePressed);
    // The last frame is the new look at weight 255: darkened by 1/256.
    EXPECT_EQ(OnScreen(45, 45), RGB(GetRValue(pressed) * 255 >> 8, GetGValue(pressed) * 255 >> 8,
                                    GetBValue(pressed) * 255 >> 8));
    EXPECT_EQ(OnScreen(145, 45), ColourOf(kImageNormal)) << "button 1 untouched";
}
