// `DmbFrameLogic`: what the DMB program's frame does, without a window:
// its start-up after the window exists, every message its window
// procedure hands on, its timers, playing a channel, the scan, the signal
// watch with the weak-signal and rescan machine, the remote-key channel
// cursor and the close. It owns the screen object (DmbView) and reaches
// the tuner and its surroundings through DmbTuner and DmbActions.
#pragma once

#include "dmb_actions.h"
#include "dmb_tuner.h"
#include "dmb_view.h"
#include "signal_watch.h"

#include "dmb/channel_item.h"

#include <cstdint>
#include <vector>

namespace dmb {

// The frame's private messages.
constexpr UINT UM_DMB_LIST_TAP = 1189;  // wParam the row
constexpr UINT UM_DMB_PANEL_TAP = 1193; // the panel, or the frozen window
constexpr UINT UM_DMB_VIDEO_RECT = 6125; // wParam the layout
constexpr UINT UM_DMB_PLAY = 6126;       // wParam the list position
constexpr UINT UM_DMB_STOP = 6127;

constexpr uint32_t kLoadChannelDelayMs = 300;
constexpr uint32_t kPlayAfterLoadMs = 1000;
constexpr uint32_t kPlayAfterTapMs = 2000;
constexpr uint32_t kSignalPeriodMs = 2000;
constexpr uint32_t kCursorDownDelayMs = 2000;
constexpr uint32_t kCursorUpDelayMs = 1000;

// The remote's cursor keys.
constexpr uint32_t kKeyUp = 38;   // VK_UP
constexpr uint32_t kKeyDown = 40; // VK_DOWN

class DmbFrameLogic {
  public:
    DmbFrameLogic(DmbActions& actions, DmbTuner& tuner);
    DmbFrameLogic(const DmbFrameLogic&) = delete;
    DmbFrameLogic& operator=(const DmbFrameLogic&) = delete;

    // The frame's start-up once its window exists and the tuner is set up:
    // the screen built with the stored configuration, the controller told,
    // the lists built and the stored channel played a second later (or a
    // scan started when no channel is known), the TPEG decoder found, the
    // split view beside a running navigation, the volume applied.
    void OnCreate(const DmbConfigInfo& config);

    // "CONTROLLER_TO_GUI_MSG"; true when the controller asks the program
    // to close (the caller then runs Close and ends the program).
    bool OnControllerMessage(uint32_t code, int32_t value);
    // A settings record of WM_COPYDATA on the controller's channel:
    // CONTROLLER_SEND_TO_GUI_ALL_CONFIG or CONTROLLER_2_DMB_GUI_SETUP with
    // the 204-byte record; anything else, or a short record, is ignored.
    void OnCopyData(uint32_t code, const void* data, uint32_t size);
    void OnRemoteKey(uint32_t key);
    void OnListTap(int32_t row);
    void OnButtonUp(int32_t index);
    // The scan thread's progress: lParam the audio services found in the
    // low 16 bits, the video services in the high.
    void OnScanProgress(uint32_t percent, uint32_t counts);
    void OnPlaying(uint32_t playMode);
    // UM_DMB_SCAN: 1 starts a scan, 0 is the scan's end.
    void OnScan(uint32_t start, int32_t channels);
    void OnVideoRect(int32_t layout);
    void OnPlay(int32_t position);
    void OnStop();
    void OnVoiceGuide(uint32_t code);
    void OnPanelTap();
    void OnDlsDisplay();
    void OnSlsDisplay();
    void OnTimer(uint32_t id);
    // The close request: the configuration saved (once it was read at the
    // start), the tuner closed.
    void Close();

    // Plays the channel at a position of the current list; the tuner's
    // result, or 0.
    int32_t PlayChannel(int32_t position);

    DmbView& View() { return m_view; }
    const DmbView& View() const { return m_view; }
    int32_t CurrentChannel() const { return m_currentChannel; }
    int32_t RequestedChannel() const { return m_requestedChannel; }
    bool Scanning() const { return m_scanning; }
    bool WeakTimerArmed() const { return m_weakArmed; }
    bool RescanTimerArmed() const { return m_rescanArmed; }
    const std::vector<ChannelItem>& CurrentList() const { return m_currentList; }
    int32_t DmbCount() const { return m_dmbCount; }
    int32_t DabCount() const { return m_dabCount; }

  private:
    void CountChannels(const std::vector<ChannelItem>& items);
    void RebuildChannelLists(const std::vector<ChannelItem>& items);
    void LoadChannels();
    void SignalWatch();
    void WeakSignalTimer();
    void Rescan();
    void ApplySignalStep(const SignalStep& step);
    SignalFields Fields();
    void SwitchMode(int32_t index);
    void SwitchRequest(uint32_t code, bool relock);
    void StepChannel(int32_t step);
    void MoveCursor(bool down);
    void ShowRowName(int32_t row);
    int32_t StoredPosition() const;

    DmbActions& m_actions;
    DmbTuner& m_tuner;
    DmbView m_view;
    int32_t m_dmbCount = 0;
    int32_t m_dabCount = 0;
    int32_t m_currentChannel = -1;
    int32_t m_requestedChannel = -1;
    bool m_weakArmed = false;
    bool m_rescanArmed = false;
    bool m_scanning = false;
    std::vector<ChannelItem> m_currentList;
    bool m_slideShown = false;
    // The stored configuration was read and the screen built.
    bool m_built = false;
};

} // namespace dmb
