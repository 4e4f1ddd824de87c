// The DMB frame's logic with a recording tuner and surroundings: start-up
// with and without known channels, the scan and its end, playing by tap,
// by the split view's keys and by the remote's cursor, the mode switch,
// the volume and mute keys, the controller's codes and record, the layout
// cycle, the signal watch, the hidden readout and the close.
#include "dmb_fakes.h"
#include "dmb_frame_logic.h"
#include "dmb_status.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/settings_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dmb_test {
namespace {

namespace c2g = ipc::controller_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace copydata = ipc::copydata_to_gui;

std::vector<ChannelItem> Broadcast() {
    return {Item(L"KBS1 TV", kChannelTdmb, 0, 0), Item(L"KBS2 TV", kChannelTdmb, 0, 1),
            Item(L"KBS 1FM", kChannelDab, 0, 2),  Item(L"KBS TPEG", kChannelData, 0, 3),
            Item(L"MBC TV", kChannelTdmb, 1, 0),  Item(L"MBC FM4U", kChannelDab, 1, 1)};
}

class DmbFrameLogicTest : public ::testing::Test {
  protected:
    void Start(const DmbConfigInfo& config = {}) { m_logic.OnCreate(config); }
    void StartWithBroadcast(const DmbConfigInfo& config = {}) {
        m_tuner.channels = Broadcast();
        Start(config);
    }
    // Fires a timer that runs, as the frame would.
    void Fire(uint32_t id) {
        ASSERT_TRUE(m_actions.Running(id)) << "timer " << id << " runs";
        m_logic.OnTimer(id);
    }
    const DmbScreen& Screen() const { return m_logic.View().Screen(); }
    std::wstring StatusText() const {
        const DmbTextState& text = Screen().texts[kTextStatus];
        return text.visible ? text.text : L"(hidden)";
    }
    void Record(uint32_t code, const ipc::SettingsRecord& record) {
        m_logic.OnCopyData(code, &record, sizeof record);
    }

    FakeTuner m_tuner;
    FakeActions m_actions;
    DmbFrameLogic m_logic{m_actions, m_tuner};
};

TEST_F(DmbFrameLogicTest, WithoutChannelsAScanStartsAtOnce) {
    Start();
    EXPECT_TRUE(m_actions.Posted(g2c::DMB_GUI_INIT, 0));
    EXPECT_EQ(m_tuner.scans, 1);
    EXPECT_TRUE(m_logic.Scanning());
    EXPECT_EQ(m_logic.View().Status(), kStatusScanning);
    EXPECT_EQ(StatusText(), status_text::kScanning);
    EXPECT_FALSE(m_actions.Running(TID_PLAY));
    EXPECT_TRUE(m_actions.Running(TID_CLOCK));
    ASSERT_FALSE(m_actions.configs.empty());
    EXPECT_EQ(m_actions.configs.back().nPlayMode, kDmbPlayModeTdmb);
    EXPECT_EQ(m_tuner.tpegConnects, 1);
    // The switch keys wait 4 s after the build.
    EXPECT_TRUE(Screen().buttons[kBtnHome].disabled);
    EXPECT_EQ(m_actions.Period(TID_BUTTON_LOCK), 4000u);
    Fire(TID_BUTTON_LOCK);
    EXPECT_FALSE(Screen().buttons[kBtnHome].disabled);
}

TEST_F(DmbFrameLogicTest, TheScanShowsItsProgressThenListsAndPlaysTheFirstChannel) {
    Start();
    m_logic.OnScanProgress(40, 2 | 3u << 16);
    EXPECT_EQ(StatusText(), L"채널 탐색중... DMB (3) DAB (2)");
    EXPECT_EQ(m_logic.View().Status(), kStatusProgress);
    // A mode switch while scanning waits for the scan's end.
    m_logic.OnButtonUp(kBtnMode);
    EXPECT_EQ(m_logic.View().Config().nPlayMode, kDmbPlayModeTdmb);
    EXPECT_FALSE(m_actions.Running(TID_LOADCHANNEL));

    m_tuner.channels = Broadcast();
    m_logic.OnScan(0, 5);
    EXPECT_FALSE(m_logic.Scanning());
    EXPECT_EQ(StatusText(), status_text::kScanDone);
    EXPECT_EQ(m_actions.channelFiles, (std::vector<size_t>{6}));
    Fire(TID_LOADCHANNEL);
    EXPECT_EQ(Screen().list.labels[0], (std::vector<std::wstring>{L"KBS1 TV", L"KBS2 TV", L"MBC TV"}));
    EXPECT_EQ(Screen().list.labels[1], (std::vector<std::wstring>{L"KBS 1FM", L"MBC FM4U"}));
    EXPECT_EQ(Screen().list.kind, 0);
    EXPECT_EQ(m_actions.Period(TID_PLAY), 1000u);
    Fire(TID_PLAY);
    EXPECT_EQ(m_tuner.played, (std::vector<std::wstring>{L"KBS1 TV"}));
    EXPECT_EQ(m_logic.CurrentChannel(), 0);
    EXPECT_EQ(Screen().texts[kTextChannelName].text, L"KBS1 TV");
    EXPECT_EQ(Screen().list.marked, 0);
    EXPECT_EQ(StatusText(), status_text::kChanging);
    EXPECT_EQ(m_actions.Period(TID_SIGNAL), 2000u);

    // The player reports the video: the picture shows through the panel.
    m_logic.OnPlaying(3);
    EXPECT_EQ(Screen().panel.mode, kPanelModeVideo);
    EXPECT_TRUE(Screen().panel.visible);
    EXPECT_EQ(StatusText(), L"(hidden)");
    EXPECT_TRUE(m_logic.View().m_playing);
}

TEST_F(DmbFrameLogicTest, TheStoredChannelPlaysASecondAfterTheStart) {
    const struct {
        const char* name;
        DmbConfigInfo config;
        int32_t marked;
        const wchar_t* played;
    } cases[] = {
        {"the stored T-DMB position", {8, 0, 1, 0}, 1, L"KBS2 TV"},
        {"the stored DAB position", {8, 1, 0, 1}, 1, L"MBC FM4U"},
        {"a position beyond the list plays the first", {8, 0, 9, 0}, 0, L"KBS1 TV"},
    };
    for (const auto& c : cases) {
        FakeTuner tuner;
        FakeActions actions;
        DmbFrameLogic logic(actions, tuner);
        tuner.channels = Broadcast();
        logic.OnCreate(c.config);
        EXPECT_EQ(tuner.scans, 0) << c.name;
        EXPECT_EQ(actions.Period(TID_PLAY), 1000u) << c.name;
        logic.OnTimer(TID_PLAY);
        EXPECT_EQ(tuner.played, (std::vector<std::wstring>{c.played})) << c.name;
        EXPECT_EQ(logic.View().Screen().list.marked, c.marked) << c.name;
        EXPECT_EQ(logic.CurrentChannel(), c.marked) << c.name;
        const DmbConfigInfo& saved = actions.configs.back();
        EXPECT_EQ(c.config.nPlayMode == 1 ? saved.nPlayDABIndex : saved.nPlayDMBIndex, c.marked)
            << c.name;
    }
}

TEST_F(DmbFrameLogicTest, TappingTheRowPlayingDoesNothingAnotherPlaysTwoSecondsLater) {
    StartWithBroadcast();
    Fire(TID_PLAY);
    m_logic.OnListTap(0);
    EXPECT_FALSE(m_actions.Running(TID_PLAY));
    m_logic.OnListTap(2);
    EXPECT_EQ(Screen().list.marked, 2);
    EXPECT_EQ(m_actions.Period(TID_PLAY), 2000u);
    Fire(TID_PLAY);
    EXPECT_EQ(m_tuner.played.back(), L"MBC TV");
    m_logic.OnListTap(7); // no such row
    EXPECT_FALSE(m_actions.Running(TID_PLAY));
}

TEST_F(DmbFrameLogicTest, TheRemoteCursorWrapsAndPlaysWhenItRests) {
    StartWithBroadcast();
    Fire(TID_PLAY); // channel 0 of 3
    const struct {
        uint32_t key;
        int32_t requested;
        uint32_t delay;
    } steps[] = {
        {kKeyUp, 2, 1000}, // up on the first goes to the last
        {kKeyDown, 0, 2000}, // down on the last goes to the first
        {kKeyDown, 1, 2000},
    };
    for (const auto& step : steps) {
        m_logic.OnRemoteKey(step.key);
        EXPECT_EQ(m_logic.RequestedChannel(), step.requested);
        EXPECT_EQ(Screen().list.marked, step.requested);
        EXPECT_EQ(m_actions.Period(TID_CHANNEL_CURSOR), step.delay);
    }
    Fire(TID_CHANNEL_CURSOR);
    EXPECT_EQ(m_tuner.played.back(), L"KBS2 TV");
    // Back on the channel playing: the cursor's timer plays nothing.
    const size_t plays = m_tuner.played.size();
    m_logic.OnRemoteKey(kKeyDown);
    m_logic.OnRemoteKey(kKeyUp);
    Fire(TID_CHANNEL_CURSOR);
    EXPECT_EQ(m_tuner.played.size(), plays);
}

TEST_F(DmbFrameLogicTest, TheRemoteCursorNeedsTheFrameInFrontAndAChannel) {
    StartWithBroadcast();
    m_actions.foreground = false;
    m_logic.OnRemoteKey(kKeyDown);
    EXPECT_FALSE(m_actions.Running(TID_CHANNEL_CURSOR));
    m_actions.testWindow = true;
    m_logic.OnRemoteKey(kKeyDown);
    EXPECT_TRUE(m_actions.Running(TID_CHANNEL_CURSOR));

    FakeTuner tuner;
    FakeActions actions;
    DmbFrameLogic empty(actions, tuner);
    empty.OnCreate({});
    empty.OnRemoteKey(kKeyUp);
    EXPECT_FALSE(actions.Running(TID_CHANNEL_CURSOR));
    EXPECT_EQ(empty.RequestedChannel(), -1);
}

TEST_F(DmbFrameLogicTest, TheModeKeySwitchesToTheDabListAndPlaysItsStoredChannel) {
    StartWithBroadcast({8, 0, 0, 1});
    Fire(TID_PLAY);
    const int stops = m_tuner.stops;
    m_logic.OnButtonUp(kBtnMode);
    EXPECT_EQ(m_logic.View().Config().nPlayMode, kDmbPlayModeDab);
    EXPECT_EQ(Screen().buttons[kBtnMode].state, 1);
    EXPECT_EQ(Screen().buttons[kBtnSplitMode].state, 1);
    EXPECT_EQ(Screen().items[kItemModeMark].frame, 1);
    EXPECT_GT(m_tuner.stops, stops);
    EXPECT_EQ(m_logic.CurrentChannel(), -1);
    Fire(TID_LOADCHANNEL);
    EXPECT_EQ(Screen().list.kind, 1);
    Fire(TID_PLAY);
    EXPECT_EQ(m_tuner.played.back(), L"MBC FM4U");
}

TEST_F(DmbFrameLogicTest, TheSplitViewsChannelKeysStepFromTheChosenChannel) {
    StartWithBroadcast();
    Fire(TID_PLAY);
    const struct {
        int button;
        int32_t position;
        const wchar_t* name;
    } steps[] = {
        {kBtnPrevious, 2, L"MBC TV"}, {kBtnNext, 0, L"KBS1 TV"}, {kBtnNext, 1, L"KBS2 TV"}};
    for (const auto& step : steps) {
        m_logic.OnButtonUp(step.button);
        EXPECT_EQ(m_logic.View().m_nPlayIndex, step.position);
        EXPECT_EQ(Screen().texts[kTextChannelName].text, step.name);
        EXPECT_EQ(Screen().list.marked, step.position);
        EXPECT_EQ(m_actions.Period(TID_PLAY), 2000u);
    }
    Fire(TID_PLAY);
    EXPECT_EQ(m_tuner.played.back(), L"KBS2 TV");
}

TEST_F(DmbFrameLogicTest, VolumeKeysWithinZeroToTen) {
    StartWithBroadcast({9, 0, 0, 0});
    const int volumeIcon = Screen().items[kItemVolume].frame;
    m_logic.OnButtonUp(kBtnVolumeUp);
    EXPECT_EQ(m_logic.View().Config().nVolume, 10);
    EXPECT_TRUE(Screen().buttons[kBtnVolumeUp].disabled);
    EXPECT_EQ(Screen().texts[kTextVolume].text, L"10");
    EXPECT_EQ(Screen().texts[kTextSplitVolume].text, L"10");
    EXPECT_TRUE(m_actions.Posted(g2c::DMB_GUI_SET_MUTE, 0));
    ASSERT_FALSE(m_actions.sends.empty());
    EXPECT_EQ(m_actions.sends.back(), (FakeActions::CodeValue{g2c::DMB_GUI_SET_VOLUME, 10}));
    EXPECT_EQ(m_tuner.volumes.back(), 10);
    EXPECT_EQ(m_actions.configs.back().nVolume, 10);
    const size_t sends = m_actions.sends.size();
    m_logic.OnButtonUp(kBtnSplitVolumeUp);
    EXPECT_EQ(m_actions.sends.size(), sends) << "no change, nothing sent";
    m_logic.OnButtonUp(kBtnVolumeDown);
    EXPECT_FALSE(Screen().buttons[kBtnVolumeUp].disabled);

    for (int i = 0; i < 12; ++i)
        m_logic.OnButtonUp(kBtnSplitVolumeDown);
    EXPECT_EQ(m_logic.View().Config().nVolume, 0);
    EXPECT_TRUE(Screen().buttons[kBtnVolumeDown].disabled);
    EXPECT_TRUE(Screen().buttons[kBtnMute].disabled);
    EXPECT_TRUE(Screen().buttons[kBtnSplitMute].disabled);
    // The status bar's icon follows the system volume, not this one.
    EXPECT_EQ(Screen().items[kItemVolume].frame, volumeIcon);
    ipc::SettingsRecord record;
    record.nSystemVolume = 0;
    Record(copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, record);
    EXPECT_EQ(Screen().items[kItemVolume].frame, 1);
    EXPECT_EQ(Screen().texts[kTextSystemVolume].text, L"0");
    record.nSystemVolume = 5;
    Record(copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, record);
    EXPECT_EQ(Screen().items[kItemVolume].frame, 0);
    EXPECT_EQ(Screen().texts[kTextSystemVolume].text, L"5");
    record.bMute = 1;
    Record(copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, record);
    EXPECT_EQ(Screen().items[kItemVolume].frame, 1);
    EXPECT_EQ(Screen().texts[kTextSystemVolume].text, L"0");
}

TEST_F(DmbFrameLogicTest, MuteFromTheControllerAndVoiceGuidance) {
    StartWithBroadcast({6, 0, 0, 0});
    m_logic.OnButtonUp(kBtnMute);
    EXPECT_TRUE(m_actions.Posted(g2c::DMB_GUI_SET_MUTE, 1));
    m_logic.OnControllerMessage(c2g::CTR_DMB_MUTE_STATUS, 1);
    EXPECT_TRUE(m_logic.View().Muted());
    EXPECT_EQ(Screen().buttons[kBtnMute].state, 1);
    EXPECT_EQ(Screen().buttons[kBtnSplitMute].state, 1);
    EXPECT_EQ(m_tuner.volumes.back(), 0);
    m_logic.OnControllerMessage(c2g::CTR_DMB_MUTE_STATUS, 0);
    EXPECT_EQ(m_tuner.volumes.back(), 6);

    const struct {
        const char* name;
        bool multiSound;
        uint32_t code;
        int32_t volume;
        bool voiceMuted;
    } cases[] = {
        {"voice guidance without multisound silences the DMB", false, 1001, 0, true},
        {"its end brings the volume back", false, 1002, 6, false},
        {"with multisound the DMB keeps its volume", true, 1001, 6, false},
    };
    for (const auto& c : cases) {
        m_logic.OnControllerMessage(c2g::CONTROLLER_2_GUI_MULTISOUND_MODE, c.multiSound);
        m_logic.OnVoiceGuide(c.code);
        EXPECT_EQ(m_tuner.volumes.back(), c.volume) << c.name;
        EXPECT_EQ(m_logic.View().VoiceMuted(), c.voiceMuted) << c.name;
    }
}

TEST_F(DmbFrameLogicTest, SoundResetFromTheController) {
    StartWithBroadcast({3, 0, 0, 0});
    m_logic.OnControllerMessage(c2g::CTR_DMB_MUTE_STATUS, 1);
    m_logic.OnControllerMessage(c2g::CONTROLLER_2_GUI_SOUND_RESET, 0);
    EXPECT_EQ(m_logic.View().Config().nVolume, 8);
    EXPECT_FALSE(m_logic.View().Muted());
    EXPECT_EQ(m_tuner.volumes.back(), 8);
    EXPECT_TRUE(m_actions.Posted(g2c::DMB_GUI_SET_VOLUME, 8));
    EXPECT_TRUE(m_actions.Posted(g2c::DMB_GUI_SET_MUTE, 0));
    EXPECT_EQ(m_actions.configs.back().nVolume, 8);
}

TEST_F(DmbFrameLogicTest, TheControllersRecordIsTakenWholeOrNotAtAll) {
    StartWithBroadcast();
    ipc::SettingsRecord record;
    record.nDmbLayout = 2;
    record.bDmbMute = 1;
    record.bSdPresent = 1;
    record.bFmtOn = 1;
    record.nFmtFreq = 1080;
    // A short record and one on another code change nothing.
    m_logic.OnCopyData(copydata::CONTROLLER_2_DMB_GUI_SETUP, &record, sizeof record - 1);
    m_logic.OnCopyData(copydata::CONTROLLER_2_MUSIC_GUI_SETUP, &record, sizeof record);
    m_logic.OnCopyData(copydata::CONTROLLER_2_DMB_GUI_SETUP, nullptr, sizeof record);
    EXPECT_EQ(Screen().layout, kLayoutNormal);
    EXPECT_FALSE(m_logic.View().Muted());

    Record(copydata::CONTROLLER_2_DMB_GUI_SETUP, record);
    EXPECT_EQ(Screen().layout, kLayoutSplit);
    EXPECT_TRUE(m_actions.Posted(g2c::DMB_GUI_SET_LAYOUT, 2));
    EXPECT_EQ(m_actions.framePos, (std::pair<int, int>{400, 0}));
    EXPECT_TRUE(m_logic.View().Muted());
    EXPECT_EQ(Screen().items[kItemSd].frame, 1);
    EXPECT_EQ(Screen().fmLabel, L"108.0 MHz");
    EXPECT_EQ(Screen().buttons[kBtnFm].state, 1);
    EXPECT_EQ(Screen().items[kItemFm].frame, 1);
    EXPECT_FALSE(Screen().texts[kTextClock].text.empty());
    ASSERT_FALSE(m_tuner.displayRects.empty());
    EXPECT_EQ(m_tuner.displayRects.back().left, 404);

    // A layout the screen does not have is the normal one.
    record.nDmbLayout = 7;
    Record(copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, record);
    EXPECT_EQ(Screen().layout, kLayoutNormal);
    EXPECT_EQ(m_logic.View().SettingsCopy().nDmbLayout, kLayoutNormal);
    m_logic.OnButtonUp(kBtnFm);
    EXPECT_TRUE(m_actions.Posted(g2c::SET_GUI_FMT_MODE, 0));
}

TEST_F(DmbFrameLogicTest, TheControllersLayoutCodes) {
    StartWithBroadcast();
    const struct {
        uint32_t code;
        int32_t layout;
        int frameX;
        bool fill;
        bool trip;
    } cases[] = {
        {c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 2, 400, true, true},
        {c2g::CONTROLLER_2_DMB_LAYOUT_FULL, 1, 0, false, false},
        {c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT2, 3, 200, false, true},
        {c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        const int fills = m_actions.halfFills;
        const int trips = m_actions.tripControls;
        EXPECT_FALSE(m_logic.OnControllerMessage(c.code, 0));
        EXPECT_EQ(Screen().layout, c.layout) << c.code;
        EXPECT_EQ(m_logic.View().SettingsCopy().nDmbLayout, c.layout) << c.code;
        EXPECT_EQ(m_actions.framePos.first, c.frameX) << c.code;
        EXPECT_EQ(m_actions.halfFills - fills, c.fill ? 1 : 0) << c.code;
        EXPECT_EQ(m_actions.tripControls - trips, c.trip ? 1 : 0) << c.code;
        EXPECT_EQ(m_actions.posts.back(), (FakeActions::CodeValue{g2c::DMB_GUI_SET_LAYOUT, c.layout}))
            << c.code;
    }
    m_logic.OnControllerMessage(c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
    m_logic.OnControllerMessage(c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
    EXPECT_EQ(m_actions.placed, 1);
    EXPECT_EQ(m_actions.framePos.first, 400);
    // The back key of the split view returns to the normal layout.
    m_logic.OnButtonUp(kBtnBack);
    EXPECT_EQ(Screen().layout, kLayoutNormal);
    EXPECT_EQ(m_actions.posts.back(), (FakeActions::CodeValue{g2c::DMB_GUI_SET_LAYOUT, 0}));
    EXPECT_TRUE(m_logic.OnControllerMessage(c2g::CONTROLLER_2_DMB_EXIT, 0));
}

TEST_F(DmbFrameLogicTest, TwoTapsWithinHalfASecondCycleTheLayoutOnce) {
    StartWithBroadcast();
    m_logic.OnPanelTap();
    m_logic.OnPanelTap();
    EXPECT_EQ(Screen().layout, kLayoutFull);
    EXPECT_TRUE(Screen().freeze);
    Fire(TID_PANEL_TAP_LOCK);
    m_logic.OnPanelTap();
    EXPECT_EQ(Screen().layout, kLayoutNormal) << "without the navigation, back to normal";

    m_actions.navigation = true;
    const std::vector<int32_t> expected = {1, 2, 3, 1};
    for (int32_t layout : expected) {
        Fire(TID_PANEL_TAP_LOCK);
        m_logic.OnPanelTap();
        EXPECT_EQ(Screen().layout, layout);
    }
    EXPECT_EQ(m_actions.navigationShown, 1);
    EXPECT_EQ(m_actions.navigationCommands,
              (std::vector<uint32_t>{ipc::navigation_command::NAV_DMB_OVER,
                                     ipc::navigation_command::NAV_DMB_AWAY}));
    EXPECT_EQ(m_actions.tripControls, 2);
}

TEST_F(DmbFrameLogicTest, SplitViewAtTheStartBesideTheNavigationUnlessTheCommandLineSaysNo) {
    const struct {
        const char* name;
        bool navigation;
        bool splitViewStart;
        int32_t layout;
    } cases[] = {
        {"beside the navigation", true, true, kLayoutSplit},
        {"started with 0", true, false, kLayoutNormal},
        {"without the navigation", false, true, kLayoutNormal},
    };
    for (const auto& c : cases) {
        FakeTuner tuner;
        FakeActions actions;
        actions.navigation = c.navigation;
        DmbFrameLogic logic(actions, tuner);
        logic.View().m_splitViewStart = c.splitViewStart;
        tuner.channels = Broadcast();
        logic.OnCreate({});
        EXPECT_EQ(logic.View().Screen().layout, c.layout) << c.name;
        EXPECT_EQ(actions.tripControls, c.layout == kLayoutSplit ? 1 : 0) << c.name;
        EXPECT_EQ(actions.placed, c.layout == kLayoutSplit ? 1 : 0) << c.name;
    }
}

TEST_F(DmbFrameLogicTest, ASignalLostWhilePlayingShowsTheWeakSignalThenRescans) {
    StartWithBroadcast();
    Fire(TID_PLAY);
    m_logic.OnPlaying(3);
    m_tuner.signal = {14000, 16000, 10};
    Fire(TID_SIGNAL);
    EXPECT_EQ(m_actions.toAll.back(), (FakeActions::CodeValue{c2g::DMB_2_GUI_ANTENNA_LEVEL, 0}));
    EXPECT_EQ(Screen().items[kItemSignal].frame, 0);
    EXPECT_EQ(Screen().panel.mode, kPanelModeVideo) << "one bad reading keeps the picture";
    EXPECT_EQ(m_actions.Period(TID_WEAK_SIGNAL), 5000u);
    EXPECT_EQ(m_actions.Period(TID_RESCAN), 180000u);
    Fire(TID_WEAK_SIGNAL);
    EXPECT_EQ(StatusText(), status_text::kWeakSignal);
    EXPECT_EQ(m_logic.View().Status(), kStatusWeakSignal);
    Fire(TID_SIGNAL);
    Fire(TID_RESCAN);
    EXPECT_EQ(m_tuner.scans, 1);
    EXPECT_TRUE(m_logic.Scanning());
    EXPECT_FALSE(m_actions.Running(TID_WEAK_SIGNAL));
    EXPECT_FALSE(m_logic.WeakTimerArmed());
    EXPECT_FALSE(m_logic.RescanTimerArmed());
    EXPECT_EQ(StatusText(), status_text::kScanning);

    // A signal level of the BER map.
    m_tuner.signal = {2500, 1000, 60};
    m_logic.OnTimer(TID_SIGNAL);
    EXPECT_EQ(m_actions.toAll.back(), (FakeActions::CodeValue{c2g::DMB_2_GUI_ANTENNA_LEVEL, 6}));
}

TEST_F(DmbFrameLogicTest, AnEmptyListRescansAfterThreeMinutes) {
    StartWithBroadcast();
    m_tuner.channels.clear();
    m_logic.OnScan(0, 0);
    EXPECT_EQ(m_actions.channelFiles.back(), 0u);
    Fire(TID_LOADCHANNEL);
    Fire(TID_PLAY);
    EXPECT_EQ(StatusText(), status_text::kNoChannel);
    EXPECT_EQ(m_logic.View().Status(), kStatusNoChannel);
    EXPECT_EQ(m_actions.Period(TID_RESCAN), 180000u);
    Fire(TID_RESCAN);
    EXPECT_EQ(m_tuner.scans, 1);
}

TEST_F(DmbFrameLogicTest, LabelsAndSlides) {
    StartWithBroadcast({8, 1, 0, 0});
    Fire(TID_PLAY);
    m_logic.OnPlaying(4);
    m_tuner.dls = L"Now on air";
    m_logic.OnDlsDisplay();
    EXPECT_EQ(Screen().texts[kTextLabel].text, L"Now on air");
    EXPECT_EQ(Screen().panel.mode, kPanelModeSurface);
    EXPECT_EQ(m_logic.View().Status(), kStatusShowing);
    EXPECT_EQ(StatusText(), L"(hidden)");
    m_logic.OnSlsDisplay();
    EXPECT_EQ(Screen().panel.mode, kPanelModeSurface);
    // The mode key clears the label and the slide surfaces.
    const int clears = m_actions.surfaceClears;
    m_logic.OnButtonUp(kBtnMode);
    EXPECT_TRUE(Screen().texts[kTextLabel].text.empty());
    EXPECT_GT(m_actions.surfaceClears, clears);
}

TEST_F(DmbFrameLogicTest, FiveTapsOnTheReadoutKeyShowTheSignalFigures) {
    StartWithBroadcast();
    Fire(TID_PLAY);
    for (int tap = 0; tap < 4; ++tap)
        m_logic.OnButtonUp(kBtnReadout);
    EXPECT_FALSE(Screen().texts[kTextReadout].visible);
    m_logic.OnButtonUp(kBtnReadout);
    EXPECT_TRUE(Screen().texts[kTextReadout].visible);
    m_tuner.signal = {1200, 2100, 61};
    Fire(TID_SIGNAL);
    EXPECT_EQ(Screen().texts[kTextReadout].text, L"PreBER [1200],UiCER [2100],RSSI [61]");
}

TEST_F(DmbFrameLogicTest, SwitchKeysLockTheSwitchButtonsAndAskTheController) {
    StartWithBroadcast();
    Fire(TID_BUTTON_LOCK);
    const struct {
        int button;
        uint32_t code;
        bool relocks;
    } cases[] = {
        {kBtnHome, g2c::DMB_TO_MAINSCREEN, true},   {kBtnNavigation, g2c::DMB_TO_NAVIGATION, true},
        {kBtnMusic, g2c::DMB_TO_MUSIC, true},       {kBtnVideo, g2c::DMB_TO_MOVIE, true},
        {kBtnSettings, g2c::DMB_TO_SETTING, true},  {kBtnSplitClose, g2c::DMB_GUI_CLOSE, true},
        {kBtnClose, g2c::DMB_GUI_CLOSE, false},
    };
    for (const auto& c : cases) {
        m_logic.OnButtonUp(c.button);
        EXPECT_EQ(m_actions.posts.back(), (FakeActions::CodeValue{c.code, 0})) << c.button;
        EXPECT_TRUE(Screen().buttons[kBtnHome].disabled) << c.button;
        EXPECT_TRUE(Screen().buttons[kBtnSplitClose].disabled) << c.button;
        EXPECT_EQ(m_actions.Running(TID_BUTTON_LOCK), c.relocks) << c.button;
        if (c.relocks)
            Fire(TID_BUTTON_LOCK);
    }
}

TEST_F(DmbFrameLogicTest, TheCloseSavesTheConfigurationAndClosesTheTuner) {
    StartWithBroadcast({5, 0, 2, 1});
    Fire(TID_PLAY);
    const size_t saves = m_actions.configs.size();
    m_logic.Close();
    EXPECT_EQ(m_tuner.closes, 1);
    ASSERT_EQ(m_actions.configs.size(), saves + 1);
    EXPECT_EQ(m_actions.configs.back().nVolume, 5);
    EXPECT_EQ(m_actions.configs.back().nPlayDMBIndex, 2);
    EXPECT_EQ(m_actions.configs.back().nPlayDABIndex, 1);
}

} // namespace
} // namespace dmb_test
