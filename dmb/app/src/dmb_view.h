// `DmbView`: the DMB screen object, g_DMBView's state and everything it
// decides without a window: the volume, mute and voice-guidance volume,
// the play mode's list display, the status texts, the status bar's clock
// and icons, the FM transmitter key, the dynamic label and slide, the
// hidden readout, the four layouts and the panel-tap cycle, and the
// controller's codes and settings record. It keeps the screen as a model
// (DmbScreen), which the window copies into its elements, and tells its
// surroundings what to do through DmbActions and DmbTuner.
#pragma once

#include "dmb_actions.h"
#include "dmb_screen.h"
#include "dmb_tuner.h"
#include "hidden_readout.h"

#include "common/dmb_config.h"
#include "common/settings_record.h"

#include <cstdint>
#include <string>

namespace dmb {

// The frame's timers (also those the view starts).
enum DmbTimer : uint32_t {
    TID_CLOCK = 1,
    TID_SIGNAL = 2,
    TID_WEAK_SIGNAL = 3,
    TID_RESCAN = 4,
    TID_LOADCHANNEL = 5,
    TID_PLAY = 6,
    TID_BUTTON_LOCK = 8,
    TID_PANEL_TAP_LOCK = 9,
    TID_CHANNEL_CURSOR = 10,
};

constexpr uint32_t kClockPeriodMs = 1000;
constexpr uint32_t kButtonLockAtBuildMs = 4000;
constexpr uint32_t kButtonLockAfterSwitchMs = 1500;
constexpr uint32_t kPanelTapLockMs = 500;

class DmbView {
  public:
    DmbView(DmbActions& actions, DmbTuner& tuner);
    DmbView(const DmbView&) = delete;
    DmbView& operator=(const DmbView&) = delete;

    // The screen build after the window exists: the clock timer, the
    // stored configuration (volume texts, play mode), the switch buttons
    // locked for 4 s, the first paint.
    void Build(const DmbConfigInfo& config);

    // Volume and mute.
    // The tuner's volume: 0 when muted or during voice guidance without
    // multisound.
    void ApplyVolume();
    // By 1 within 0 to 10; true when it changed.
    bool VolumeUp();
    bool VolumeDown();
    // Not muted, volume 8.
    void SoundReset();
    void UpdateMuteButtons(bool redraw);
    // "KVL_MSG_BROADCAST": the voice guidance starts (1001) or ends (1002).
    void OnVoiceGuide(uint32_t code);

    // The T-DMB (0) or the DAB (1) list display; the stored mode too.
    void SetPlayMode(int32_t mode);
    void ShowScanning(bool on);
    // The FM transmitter key's label and state and its icon; the
    // frequency in 0.1 MHz.
    void ShowFmtState(bool on, int32_t frequency, bool redraw);
    void UpdateDateTimeText();
    void SetSignalIcon(int32_t level, bool redraw);

    // "TMI_DLSDISPLAY" and "TMI_SLSDISPLAY". The slide's: true when one
    // was drawn.
    void OnDLSDisplay();
    bool OnSLSDisplay();
    // The readout key's value.
    void HiddenReadoutStep(int32_t value);
    bool ReadoutEnabled() const { return m_readout.Enabled(); }
    // The signal figures in the readout's text, redrawn.
    void ShowReadout(const SignalReading& reading);

    // The layout field of the settings copy, then its layout applied.
    void SetLayout(int32_t layout);
    // The video rectangle, the controller told, the frame moved and the
    // elements set for the layout; repainted.
    void ApplyScreenLayout(int32_t layout);
    // A tap on the picture: the next layout of the cycle, unless a tap
    // came within the last 500 ms.
    void OnPanelTap();
    void OnPanelTapUnlock() { m_panelTapLock = false; }
    // Shows the frame at the layout's place, in the foreground.
    void PlaceWindow();

    // WM_COPYDATA 196 or 199 with the controller's record, validated.
    void OnSettingsRecord(uint32_t code, const ipc::SettingsRecord& record);
    // The controller's codes of the screen; the ones it does not know do
    // nothing.
    void OnControllerCode(uint32_t code, int32_t value);
    // CONTROLLER_2_GUI_MULTISOUND_MODE.
    void SetMultiSound(bool on);

    // The status text (the screen's text 7) shown with a text, or hidden.
    void ShowStatus(const std::wstring& text);
    void HideStatus();
    void HideText(int index);
    void SetChannelName(const std::wstring& name);
    void SetPanel(bool visible, int32_t mode);
    // The buttons the switch requests lock (4 to 8, 11, 13).
    void LockSwitchButtons(bool locked);
    void DisableButton(int index, bool disabled);

    // The channel lists: the labels of both kinds, the kind shown, the
    // marked row (-1 none).
    void SetListLabels(std::vector<std::wstring> tdmb, std::vector<std::wstring> dab);
    void ShowListKind(int32_t kind);
    void MarkRow(int32_t row, bool redraw);
    void ScrollListToMark();
    void RedrawList();

    void Repaint(bool erase);
    void SaveConfig();

    const DmbScreen& Screen() const { return m_screen; }
    const DmbConfigInfo& Config() const { return m_configInfo; }
    DmbConfigInfo& MutableConfig() { return m_configInfo; }
    const ipc::SettingsRecord& SettingsCopy() const { return m_settings; }
    bool Muted() const { return m_mute; }
    bool FmOn() const { return m_fmOn; }
    bool VoiceMuted() const { return m_voiceMute; }
    bool Dab() const { return m_configInfo.nPlayMode == kDmbPlayModeDab; }
    int32_t Status() const { return m_screen.status; }

    // The state the frame and the signal watch share with the screen.
    int32_t m_nPlayIndex = 0;
    bool m_playing = false;
    int32_t m_savedStatus = 0;
    bool m_splitViewStart = true;
    // The status state and the panel's mode live in the screen model.
    int32_t& StatusState() { return m_screen.status; }
    int32_t& PanelMode() { return m_screen.panel.mode; }

  private:
    void ShowVolumeTexts();
    void ShowSystemVolume(bool redraw);
    void SetButtonState(int index, int state);
    void RedrawText(int index);
    void RedrawButton(int index);
    void RedrawItem(int index);
    void SetItemFrame(int index, int frame);

    DmbActions& m_actions;
    DmbTuner& m_tuner;
    DmbScreen m_screen = BuiltDmbScreen();
    DmbConfigInfo m_configInfo;
    ipc::SettingsRecord m_settings;
    HiddenReadout m_readout;
    bool m_mute = false;
    bool m_voiceGuide = false;
    bool m_voiceMute = false;
    bool m_fmOn = false;
    int32_t m_fmFrequency = 0;
    bool m_panelTapLock = false;
};

} // namespace dmb
