// The DMB screen's tables: the hidden readout's access code, the layout cycle, what each layout shows, the weak-signal and
// rescan machine over sequences of signal levels, and the status painter's
// plan.
#include "dmb_layout.h"
#include "dmb_screen.h"
#include "dmb_status.h"
#include "hidden_readout.h"
#include "layout_cycle.h"
#include "signal_watch.h"
#include "status_paint_plan.h"

#include "common/fixed_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dmb {
namespace {

TEST(DmbHiddenReadoutTest, FiveMatchesEnableItAndAMismatchStartsOver) {
    const HiddenReadout::Code code = {3, 1, 4, 1, 5};
    const struct {
        const char* name;
        std::vector<int32_t> values;
        bool enabled;
        size_t position;
    } cases[] = {
        {"the whole code", {3, 1, 4, 1, 5}, true, 0},
        {"four matches wait for the fifth", {3, 1, 4, 1}, false, 4},
        {"a mismatch after four starts over", {3, 1, 4, 1, 9}, false, 0},
        {"after a mismatch the code is entered again from the first", {3, 1, 9, 3, 1, 4, 1, 5},
         true, 0},
        {"a mismatch before the start changes nothing", {9, 9, 3}, false, 1},
        {"the mismatching value is not taken as a new first value", {3, 1, 3, 1, 4, 1, 5}, false,
         0},
    };
    for (const auto& c : cases) {
        HiddenReadout readout(code);
        for (int32_t value : c.values)
            readout.Step(value);
        EXPECT_EQ(readout.Enabled(), c.enabled) << c.name;
        EXPECT_EQ(readout.Position(), c.position) << c.name;
    }
}

TEST(DmbHiddenReadoutTest, TheUnitsCodeIsFiveTapsOfTheReadoutKey) {
    HiddenReadout readout;
    for (int tap = 1; tap < 5; ++tap)
        EXPECT_FALSE(readout.Step(1)) << "tap " << tap;
    EXPECT_TRUE(readout.Step(1));
    EXPECT_TRUE(readout.Enabled());
}

TEST(DmbLayoutCycleTest, WithAndWithoutTheNavigation) {
    namespace nav = ipc::navigation_command;
    const struct {
        const char* name;
        int32_t from;
        bool navigation;
        LayoutCycleStep step;
    } cases[] = {
        {"normal to full, the navigation shown", 0, true, {1, true, false, 0, false}},
        {"normal to full alone", 0, false, {1, false, false, 0, false}},
        {"full to the split over the navigation", 1, true, {2, false, true, nav::NAV_DMB_OVER, true}},
        {"full back to normal alone", 1, false, {0, false, false, 0, false}},
        {"split to the wide split", 2, true, {3, false, false, nav::NAV_DMB_AWAY, true}},
        {"the wide split to full", 3, true, {1, false, false, 0, false}},
        {"an unknown layout as the normal one", 7, false, {1, false, false, 0, false}},
    };
    for (const auto& c : cases) {
        const LayoutCycleStep step = NextLayout(c.from, c.navigation);
        EXPECT_EQ(step.next, c.step.next) << c.name;
        EXPECT_EQ(step.showNavigation, c.step.showNavigation) << c.name;
        EXPECT_EQ(step.fillNavigationHalf, c.step.fillNavigationHalf) << c.name;
        EXPECT_EQ(step.navigationCommand, c.step.navigationCommand) << c.name;
        EXPECT_EQ(step.tripControl, c.step.tripControl) << c.name;
    }
    // Without the navigation the taps alternate between normal and full.
    int32_t layout = 0;
    std::vector<int32_t> seen;
    for (int tap = 0; tap < 4; ++tap)
        seen.push_back(layout = NextLayout(layout, false).next);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 0, 1, 0}));
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(DmbLayoutTest, WhatEachLayoutShows) {
    const struct {
        int32_t layout;
        bool tdmb;
        bool normalElements; // buttons 0-11, the list, texts 0-1, items 0-4
        bool splitElements;  // buttons 12-19, texts 2-3, item 6
        bool freeze;
        bool freezeShowsScreen;
        int background;
        RECT status; // x, y, w, h
        int statusHeight;
        RECT panel;
    } cases[] = {
        {0, true, true, false, false, false, dmb_image::kBackground, {94, 79, 369, 290}, 30,
         {94, 79, 463, 369}},
        {1, true, false, false, true, false, dmb_image::kSplitBackground, {0, 0, 800, 480}, 40,
         {0, 0, 800, 480}},
        {2, true, false, true, false, true, dmb_image::kSplitBackground, {4, 107, 392, 300}, 30,
         {4, 107, 396, 394}},
        {2, false, false, true, false, false, dmb_image::kSplitBackground, {4, 107, 392, 300}, 30,
         {4, 107, 396, 394}},
        {3, true, false, false, true, true, dmb_image::kSplitBackground, {0, 0, 600, 480}, 40,
         {0, 0, 600, 480}},
        {3, false, false, false, true, false, dmb_image::kSplitBackground, {0, 0, 600, 480}, 40,
         {0, 0, 600, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout) + (c.tdmb ? " T-DMB" : " DAB"));
        DmbScreen screen = BuiltDmbScreen();
        ApplyLayoutToScreen(screen, c.layout, c.tdmb);
        for (int i = 0; i <= kBtnClose; ++i)
            EXPECT_EQ(screen.buttons[i].visible, c.normalElements) << "button " << i;
        for (int i = kBtnBack; i <= kBtnSplitMode; ++i)
            EXPECT_EQ(screen.buttons[i].visible, c.splitElements) << "button " << i;
        EXPECT_TRUE(screen.buttons[kBtnReadout].visible);
        EXPECT_EQ(screen.list.visible, c.normalElements);
        EXPECT_EQ(screen.texts[kTextClock].visible, c.normalElements);
        EXPECT_EQ(screen.texts[kTextVolume].visible, c.normalElements);
        EXPECT_EQ(screen.texts[kTextChannelName].visible, c.splitElements);
        EXPECT_EQ(screen.texts[kTextSplitVolume].visible, c.splitElements);
        for (int i = kItemSignal; i <= kItemVolume; ++i)
            EXPECT_EQ(screen.items[i].visible, c.normalElements) << "item " << i;
        EXPECT_FALSE(screen.items[kItemUnused].visible);
        EXPECT_EQ(screen.items[kItemModeMark].visible, c.splitElements);
        EXPECT_EQ(screen.freeze, c.freeze);
        EXPECT_EQ(screen.freezeShowsScreen, c.freezeShowsScreen);
        EXPECT_EQ(screen.background, c.background);
        for (int i = kTextChanging; i <= kTextStatus; ++i) {
            EXPECT_TRUE(SameRect(screen.texts[i].rect, c.status)) << "text " << i;
            EXPECT_EQ(screen.texts[i].fontHeight, c.statusHeight) << "text " << i;
        }
        EXPECT_TRUE(SameRect(screen.panel.rect, c.panel));
        EXPECT_TRUE(screen.drawCallback);
    }
}

TEST(DmbLayoutTest, TheLayoutsLeaveTheStatusAndLabelTextsAsTheyAre) {
    DmbScreen screen = BuiltDmbScreen();
    screen.texts[kTextStatus].visible = true;
    screen.texts[kTextReadout].visible = true;
    for (int32_t layout = 0; layout < 4; ++layout) {
        ApplyLayoutToScreen(screen, layout, true);
        EXPECT_TRUE(screen.texts[kTextStatus].visible) << layout;
        EXPECT_TRUE(screen.texts[kTextReadout].visible) << layout;
        EXPECT_FALSE(screen.texts[kTextLabel].visible) << layout;
    }
}

TEST(DmbLayoutTest, VideoRectanglesAndFramePlaces) {
    const struct {
        int32_t layout;
        RECT video; // x, y, w, h
        int frameX;
    } cases[] = {
        {0, {94, 79, 369, 290}, 0},
        {1, {0, 0, 800, 480}, 0},
        {2, {404, 107, 392, 300}, 400},
        {3, {200, 0, 600, 480}, 200},
        {-1, {94, 79, 369, 290}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(SameRect(LayoutGeometry(c.layout).videoRect, c.video)) << c.layout;
        EXPECT_EQ(LayoutGeometry(c.layout).frameX, c.frameX) << c.layout;
    }
}

// One event of a signal sequence: a level from the signal watch, or the
// weak-signal timer's expiry (level -1).
constexpr int32_t kWeakTimer = -1;

struct SignalCase {
    const char* name;
    bool dab;
    int32_t status, saved, panel;
    bool playing;
    std::vector<int32_t> events;
    // After the last event:
    int32_t expectedStatus, expectedSaved, expectedPanel;
    const wchar_t* text; // the status text last shown; nullptr: none shown; L"-" hidden
    bool weakArmed, rescanArmed;
    int weakStarts, rescanStarts; // timer starts over the sequence
};

TEST(DmbSignalWatchTest, WeakSignalAndRescanOverLevelSequences) {
    const wchar_t* weak = status_text::kWeakSignal;
    const wchar_t* changing = status_text::kChanging;
    const SignalCase cases[] = {
        {"a good signal while the video plays changes nothing", false, kStatusChanging,
         kStatusChanging, kPanelModeVideo, true, {6, 5, 6}, kStatusChanging, kStatusChanging,
         kPanelModeVideo, nullptr, false, false, 0, 0},
        {"one bad reading over the video arms both timers and keeps the picture", false,
         kStatusChanging, kStatusChanging, kPanelModeVideo, true, {0}, kStatusChanging,
         kStatusChanging, kPanelModeVideo, nullptr, true, true, 1, 1},
        {"more bad readings start no timer again", false, kStatusChanging, kStatusChanging,
         kPanelModeVideo, true, {0, 0, 0}, kStatusChanging, kStatusChanging, kPanelModeVideo,
         nullptr, true, true, 1, 1},
        {"a bad reading and a good one disarm before any text", false, kStatusChanging,
         kStatusChanging, kPanelModeVideo, true, {0, 3}, kStatusChanging, kStatusChanging,
         kPanelModeVideo, nullptr, false, false, 1, 1},
        {"5 s without signal over the video show the weak signal", false, kStatusChanging,
         kStatusChanging, kPanelModeVideo, true, {0, 0, kWeakTimer}, kStatusWeakSignal,
         kStatusShowing, kPanelModePlain, weak, false, true, 1, 1},
        {"the video comes back with the signal", false, kStatusChanging, kStatusChanging,
         kPanelModeVideo, true, {0, 0, kWeakTimer, 0, 4}, kStatusShowing, kStatusShowing,
         kPanelModeVideo, L"-", false, false, 2, 1},
        {"a weak signal over a DAB slide, then the slide again", true, kStatusShowing,
         kStatusChanging, kPanelModeSurface, true, {0, kWeakTimer, 2}, kStatusShowing,
         kStatusShowing, kPanelModeSurface, L"-", false, false, 1, 1},
        {"a channel being started takes the weak state at once", false, kStatusChanging,
         kStatusChanging, kPanelModePlain, false, {0}, kStatusWeakSignal, kStatusShowing,
         kPanelModePlain, changing, true, true, 1, 1},
        {"the weak-signal timer leaves a weak state as it is", false, kStatusChanging,
         kStatusChanging, kPanelModePlain, false, {0, kWeakTimer}, kStatusWeakSignal,
         kStatusShowing, kPanelModePlain, changing, false, true, 1, 1},
        {"a failed start that gets a signal shows no text", false, kStatusChanging,
         kStatusChanging, kPanelModePlain, false, {0, 5}, kStatusShowing, kStatusShowing,
         kPanelModePlain, L"", false, false, 1, 1},
        {"after a scan without signal no text comes", false, kStatusScanDone, kStatusChanging,
         kPanelModePlain, false, {0, kWeakTimer}, kStatusScanDone, kStatusChanging,
         kPanelModePlain, nullptr, false, true, 1, 1},
        {"the completion text comes back with the signal", false, kStatusWeakSignal,
         kStatusScanDone, kPanelModePlain, false, {6}, kStatusScanDone, kStatusScanDone,
         kPanelModePlain, status_text::kScanDone, false, false, 0, 0},
        {"a label without picture mode is not covered", true, kStatusShowing, kStatusChanging,
         kPanelModePlain, true, {0, kWeakTimer}, kStatusShowing, kStatusChanging,
         kPanelModePlain, nullptr, false, true, 1, 1},
    };
    for (const SignalCase& c : cases) {
        int32_t status = c.status;
        int32_t saved = c.saved;
        int32_t panel = c.panel;
        bool playing = c.playing;
        bool weakArmed = false;
        bool rescanArmed = false;
        const SignalFields fields{c.dab, status, saved, panel, playing, weakArmed, rescanArmed};
        const wchar_t* text = nullptr;
        int weakStarts = 0;
        int rescanStarts = 0;
        for (int32_t event : c.events) {
            const SignalStep step =
                event == kWeakTimer ? OnWeakSignalTimer(fields) : OnSignalLevel(event, fields);
            weakStarts += step.startWeakTimer;
            rescanStarts += step.startRescanTimer;
            if (step.text == SignalStep::Text::kShown)
                text = step.shown;
            else if (step.text == SignalStep::Text::kHidden)
                text = L"-";
            EXPECT_EQ(step.repaint, step.text != SignalStep::Text::kUnchanged) << c.name;
        }
        EXPECT_EQ(status, c.expectedStatus) << c.name;
        EXPECT_EQ(saved, c.expectedSaved) << c.name;
        EXPECT_EQ(panel, c.expectedPanel) << c.name;
        if (c.text == nullptr) {
            EXPECT_EQ(text, nullptr) << c.name;
        } else {
            EXPECT_EQ(std::wstring(text ? text : L"(none)"), c.text) << c.name;
        }
        EXPECT_EQ(weakArmed, c.weakArmed) << c.name;
        EXPECT_EQ(rescanArmed, c.rescanArmed) << c.name;
        EXPECT_EQ(weakStarts, c.weakStarts) << c.name;
        EXPECT_EQ(rescanStarts, c.rescanStarts) << c.name;
    }
}

TEST(DmbStatusPainterTest, PlansByLayoutModeAndPanel) {
    using Fill = StatusPaintPlan::Fill;
    using Picture = StatusPaintPlan::Picture;
    const struct {
        const char* name;
        int32_t layout;
        bool dab;
        int32_t panel;
        int32_t status;
        Fill fill;
        int fillWidth;
        Picture picture;
        RECT pictureRect;
        size_t texts;
        int textHeight; // of the first text
    } cases[] = {
        {"full screen DAB with a slide", 1, true, 3, kStatusShowing, Fill::kNone, 0,
         Picture::kSlide, {0, 0, 800, 480}, 2, 40},
        {"wide split DAB with a slide", 3, true, 3, kStatusShowing, Fill::kNone, 0,
         Picture::kSlide, {0, 0, 600, 480}, 2, 34},
        {"full screen DAB while scanning", 1, true, 0, kStatusScanning, Fill::kBlack, 800,
         Picture::kNone, {}, 1, 40},
        {"wide split T-DMB while changing", 3, false, 0, kStatusChanging, Fill::kBlack, 600,
         Picture::kNone, {}, 1, 40},
        {"full screen T-DMB playing shows the video", 1, false, 2, kStatusChanging,
         Fill::kVideoKey, 800, Picture::kNone, {}, 0, 0},
        {"full screen DAB playing without a message draws no text", 1, true, 0, kStatusShowing,
         Fill::kBlack, 800, Picture::kNone, {}, 0, 0},
        {"split DAB with a slide", 2, true, 3, kStatusShowing, Fill::kNone, 0,
         Picture::kPanelSurface, {4, 107, 392, 287}, 2, 28},
        {"normal DAB with a slide draws the label only", 0, true, 3, kStatusShowing, Fill::kNone,
         0, Picture::kNone, {}, 2, 28},
        {"normal DAB without picture draws nothing", 0, true, 0, kStatusShowing, Fill::kNone, 0,
         Picture::kNone, {}, 0, 0},
        {"normal T-DMB draws nothing, a label neither", 0, false, 3, kStatusShowing, Fill::kNone,
         0, Picture::kNone, {}, 0, 0},
    };
    for (const auto& c : cases) {
        StatusPaintInputs in;
        in.layout = c.layout;
        in.dab = c.dab;
        in.panelMode = c.panel;
        in.status = c.status;
        in.label = L"label";
        const StatusPaintPlan plan = PlanStatusPaint(in);
        EXPECT_EQ(plan.fill, c.fill) << c.name;
        if (c.fill != Fill::kNone) {
            EXPECT_EQ(plan.fillRect.right, c.fillWidth) << c.name;
        }
        EXPECT_EQ(plan.picture, c.picture) << c.name;
        if (c.picture != Picture::kNone) {
            EXPECT_TRUE(SameRect(plan.pictureRect, c.pictureRect)) << c.name;
        }
        ASSERT_EQ(plan.texts.size(), c.texts) << c.name;
        if (c.texts > 0) {
            EXPECT_EQ(plan.texts[0].height, c.textHeight) << c.name;
        }
        if (c.texts == 2) {
            EXPECT_EQ(plan.texts[0].colour, RGB(0, 0, 0)) << c.name << ": the shadow first";
            EXPECT_EQ(plan.texts[1].colour, RGB(0xFF, 0xFF, 0xFF)) << c.name;
            EXPECT_EQ(plan.texts[1].format, kLabelFormat) << c.name;
        }
    }
}

TEST(DmbStatusPainterTest, TheFrozenLayoutsShortMessages) {
    const struct {
        int32_t status;
        const wchar_t* text;
    } cases[] = {
        {kStatusChanging, L"채널 변경 중입니다."}, {kStatusNoChannel, L"방송 채널이 없습니다"},
        {kStatusScanning, L"채널 탐색중 입니다"},   {kStatusProgress, L"progress"},
        {kStatusScanDone, L"채널 탐색이 완료 되었습니다"}, {kStatusWeakSignal, L"신호가 약합니다"},
        {kStatusShowing, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrozenStatusText(c.status, L"progress"), c.text) << c.status;
}

} // namespace
} // namespace dmb
