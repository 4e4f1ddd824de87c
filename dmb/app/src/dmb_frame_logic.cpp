#include "dmb_frame_logic.h"

#include "dmb_status.h"
#include "signal_watch.h"

#include "dmb/tuner_levels.h"
#include "dmb/tuner_messages.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"

#include <ce/debug.h>

#include <cstring>
#include <cwchar>

namespace dmb {

namespace c2g = ipc::controller_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace copydata = ipc::copydata_to_gui;

namespace {

// The label of a packed item, which may lie at any address: copied out
// unit by unit, up to its terminator or the end of its field.
std::wstring LabelOf(const ChannelItem& item) {
    wchar_t label[kChannelLabelCharacters];
    std::memcpy(label, item.wszLabel, sizeof label);
    label[kChannelLabelCharacters - 1] = L'\0';
    return label;
}

} // namespace

DmbFrameLogic::DmbFrameLogic(DmbActions& actions, DmbTuner& tuner)
    : m_actions(actions), m_tuner(tuner), m_view(actions, tuner) {}

void DmbFrameLogic::OnCreate(const DmbConfigInfo& config) {
    m_view.Build(config);
    m_built = true;
    m_actions.PostToController(g2c::DMB_GUI_INIT, 0);

    const std::vector<ChannelItem> items = m_tuner.ChannelList();
    CountChannels(items);
    RebuildChannelLists(items);
    if (m_dmbCount != 0 || m_dabCount != 0) {
        NKDbgPrintfW(L"g_DMBView.m_configInfo.nPlayMode = %d\r\n",
                     static_cast<int>(m_view.Config().nPlayMode));
        m_view.m_nPlayIndex = StoredPosition();
        NKDbgPrintfW(L"\n\n\n\n\n ------------------- g_DMBView.m_configInfo.nPlayDMBIndex= %d",
                     static_cast<int>(m_view.Config().nPlayDMBIndex));
        NKDbgPrintfW(L"\n\n\n\n\n ------------------- g_DMBView.m_nPlayIndex= %d",
                     static_cast<int>(m_view.m_nPlayIndex));
        m_view.MarkRow(m_view.m_nPlayIndex, false);
        m_actions.KillTimer(TID_PLAY);
        m_actions.StartTimer(TID_PLAY, kPlayAfterLoadMs);
        m_view.ScrollListToMark();
    } else {
        m_view.ShowScanning(true);
        OnScan(kScanStart, 0);
    }

    m_tuner.ConnectTpegDecoder();
    if (m_actions.NavigationRuns() && m_view.m_splitViewStart) {
        m_actions.SendTripControl();
        m_view.SetLayout(kLayoutSplit);
        m_view.PlaceWindow();
    }
    m_view.ApplyVolume();
}

bool DmbFrameLogic::OnControllerMessage(uint32_t code, int32_t value) {
    if (code == c2g::CONTROLLER_2_GUI_MULTISOUND_MODE)
        m_view.SetMultiSound(value != 0);
    else if (code == c2g::CONTROLLER_2_DMB_EXIT)
        return true;
    m_view.OnControllerCode(code, value);
    return false;
}

void DmbFrameLogic::OnCopyData(uint32_t code, const void* data, uint32_t size) {
    if (code != copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG &&
        code != copydata::CONTROLLER_2_DMB_GUI_SETUP)
        return;
    ipc::SettingsRecord record;
    if (!ipc::ReadFixed(code, data, size, record))
        return;
    m_view.OnSettingsRecord(code, record);
}

void DmbFrameLogic::OnRemoteKey(uint32_t key) {
    if (key != kKeyUp && key != kKeyDown)
        return;
    if (!m_actions.IsFrameForeground() && !m_actions.TestWindowExists())
        return;
    // Without a channel there is no row to move to.
    if (m_currentList.empty())
        return;
    MoveCursor(key == kKeyDown);
}

void DmbFrameLogic::MoveCursor(bool down) {
    const int32_t last = static_cast<int32_t>(m_currentList.size()) - 1;
    int32_t& requested = m_requestedChannel;
    if (down)
        requested = requested >= 0 && requested < last ? requested + 1 : 0;
    else
        requested = requested > 0 && requested <= last ? requested - 1 : last;
    m_view.MarkRow(requested, false);
    m_view.ScrollListToMark();
    m_view.RedrawList();
    m_actions.KillTimer(TID_CHANNEL_CURSOR);
    m_actions.StartTimer(TID_CHANNEL_CURSOR, down ? kCursorDownDelayMs : kCursorUpDelayMs);
}

void DmbFrameLogic::OnListTap(int32_t row) {
    if (row == m_currentChannel || row < 0 || row >= static_cast<int32_t>(m_currentList.size()))
        return;
    m_actions.KillTimer(TID_PLAY);
    m_view.m_nPlayIndex = row;
    m_view.MarkRow(row, true);
    m_actions.StartTimer(TID_PLAY, kPlayAfterTapMs);
}

void DmbFrameLogic::OnButtonUp(int32_t index) {
    switch (index) {
    case kBtnMode:
        NKDbgPrintfW(L"g_DMBViewWnd.m_buttonArray[ID_BTN_DMB_DAB].m_uiCurrentState = %d\r\n",
                     m_view.Screen().buttons[kBtnMode].state);
        SwitchMode(index);
        break;
    case kBtnSplitMode:
        SwitchMode(index);
        break;
    case kBtnScan:
        OnScan(kScanStart, 0);
        break;
    case kBtnMute:
        NKDbgPrintfW(L"\n\n\n\n\n -------------------------------------------- DMB_GUI_SET_MUTE %d",
                     m_view.Muted() ? 0 : 1);
        m_actions.PostToController(g2c::DMB_GUI_SET_MUTE, m_view.Muted() ? 0 : 1);
        break;
    case kBtnSplitMute:
        m_view.ApplyVolume();
        m_actions.PostToController(g2c::DMB_GUI_SET_MUTE, m_view.Muted() ? 0 : 1);
        break;
    case kBtnFm:
        m_actions.PostToController(g2c::SET_GUI_FMT_MODE, m_view.FmOn() ? 0 : 1);
        break;
    case kBtnHome:
        SwitchRequest(g2c::DMB_TO_MAINSCREEN, true);
        break;
    case kBtnNavigation:
        SwitchRequest(g2c::DMB_TO_NAVIGATION, true);
        break;
    case kBtnMusic:
        SwitchRequest(g2c::DMB_TO_MUSIC, true);
        break;
    case kBtnVideo:
        SwitchRequest(g2c::DMB_TO_MOVIE, true);
        break;
    case kBtnSettings:
        SwitchRequest(g2c::DMB_TO_SETTING, true);
        break;
    case kBtnVolumeUp:
    case kBtnSplitVolumeUp:
    case kBtnVolumeDown:
    case kBtnSplitVolumeDown: {
        const bool up = index == kBtnVolumeUp || index == kBtnSplitVolumeUp;
        if (up ? m_view.VolumeUp() : m_view.VolumeDown()) {
            m_view.ApplyVolume();
            m_actions.SendToController(g2c::DMB_GUI_SET_VOLUME, m_view.Config().nVolume);
        }
        break;
    }
    case kBtnClose:
        SwitchRequest(g2c::DMB_GUI_CLOSE, false);
        break;
    case kBtnSplitClose:
        SwitchRequest(g2c::DMB_GUI_CLOSE, true);
        break;
    case kBtnBack:
        m_view.SetLayout(kLayoutNormal);
        break;
    case kBtnPrevious:
        StepChannel(-1);
        break;
    case kBtnNext:
        StepChannel(1);
        break;
    case kBtnReadout:
        m_view.HiddenReadoutStep(1);
        break;
    default:
        break;
    }
}

void DmbFrameLogic::SwitchMode(int32_t index) {
    // A scan refills the channel lists and tunes the receiver itself; the
    // mode switch waits for its end.
    if (m_scanning)
        return;
    m_view.SetPlayMode(m_view.Screen().buttons[index].state == 0 ? kDmbPlayModeDab
                                                                 : kDmbPlayModeTdmb);
    OnStop();
    m_actions.KillTimer(TID_LOADCHANNEL);
    m_actions.StartTimer(TID_LOADCHANNEL, kLoadChannelDelayMs);
}

void DmbFrameLogic::SwitchRequest(uint32_t code, bool relock) {
    m_view.LockSwitchButtons(true);
    if (relock)
        m_actions.StartTimer(TID_BUTTON_LOCK, kButtonLockAfterSwitchMs);
    m_actions.PostToController(code, 0);
}

void DmbFrameLogic::StepChannel(int32_t step) {
    const int32_t count = static_cast<int32_t>(m_currentList.size());
    if (count == 0)
        return;
    // From the channel chosen last, wrapping at both ends; with none chosen
    // next is the first row and previous the last.
    const int32_t from = m_view.m_nPlayIndex;
    int32_t position = (from >= 0 && from < count) ? from + step : (step > 0 ? 0 : count - 1);
    if (position < 0)
        position = count - 1;
    else if (position >= count)
        position = 0;
    m_view.m_nPlayIndex = position;
    ShowRowName(position);
    m_actions.KillTimer(TID_PLAY);
    m_actions.StartTimer(TID_PLAY, kPlayAfterTapMs);
    m_view.MarkRow(position, false);
    m_view.ScrollListToMark();
    m_view.RedrawList();
}

void DmbFrameLogic::OnScanProgress(uint32_t percent, uint32_t counts) {
    (void)percent;
    const int32_t video = static_cast<int32_t>(counts >> 16);
    const int32_t audio = static_cast<int32_t>(counts & 0xFFFF);
    wchar_t text[96];
    swprintf(text, 96, status_text::kProgressFormat, static_cast<int>(video),
             static_cast<int>(audio));
    m_view.ShowStatus(text);
    m_view.PanelMode() = kPanelModePlain;
    m_view.m_playing = false;
    m_view.Repaint(false);
    m_view.StatusState() = kStatusProgress;
    m_dmbCount = video;
    m_dabCount = audio;
}

void DmbFrameLogic::OnPlaying(uint32_t playMode) {
    (void)playMode;
    if (m_scanning)
        return;
    NKDbgPrintfW(L"----------------------------------------- UM_DMB_PLAY HERE 2\r\n");
    m_view.HideStatus();
    m_view.SetPanel(true, m_view.Dab() ? m_view.PanelMode() : kPanelModeVideo);
    m_view.m_playing = true;
    m_view.Repaint(false);
}

void DmbFrameLogic::OnScan(uint32_t start, int32_t channels) {
    m_actions.KillTimer(TID_PLAY);
    m_view.HideText(kTextLabel);
    m_view.SetPlayMode(kDmbPlayModeTdmb);
    NKDbgPrintfW(L"UM_DMB_SCAN---------------------------------------------->> (%d)\r\n",
                 static_cast<int>(channels));
    if (start != kScanEnded) {
        if (m_scanning)
            return;
        m_view.ShowScanning(true);
        m_tuner.Stop();
        m_view.SetPanel(true, kPanelModePlain);
        m_view.HideText(kTextChanging);
        m_view.HideText(kTextNoChannel);
        m_view.Repaint(true);
        m_currentChannel = -1;
        m_view.m_nPlayIndex = -1;
        DmbConfigInfo& config = m_view.MutableConfig();
        config.nPlayMode = kDmbPlayModeTdmb;
        config.nPlayDMBIndex = 0;
        config.nPlayDABIndex = 0;
        m_currentList.clear();
        m_view.SetListLabels({}, {});
        m_view.ShowListKind(kDmbPlayModeTdmb);
        m_view.SaveConfig();
        m_tuner.StartScan();
        m_scanning = true;
        return;
    }
    m_view.PanelMode() = kPanelModePlain;
    m_view.ShowScanning(false);
    m_actions.SaveChannelFile(m_tuner.ChannelList());
    m_actions.KillTimer(TID_LOADCHANNEL);
    m_actions.StartTimer(TID_LOADCHANNEL, kLoadChannelDelayMs);
    m_scanning = false;
}

void DmbFrameLogic::OnVideoRect(int32_t layout) {
    const RECT& video = LayoutGeometry(layout).videoRect;
    m_tuner.SetDisplayRect(video.left, video.top, video.right, video.bottom);
}

void DmbFrameLogic::OnPlay(int32_t position) {
    NKDbgPrintfW(L"----------------------------------------- UM_DMB_PLAY HERE 1\r\n");
    PlayChannel(position);
    // The row of the channel started (a stored position beyond the list
    // starts the first).
    m_view.MarkRow(m_currentChannel, true);
}

void DmbFrameLogic::OnStop() {
    m_view.m_playing = false;
    m_currentChannel = -1;
    m_view.m_nPlayIndex = -1;
    m_tuner.Stop();
}

void DmbFrameLogic::OnVoiceGuide(uint32_t code) {
    m_view.OnVoiceGuide(code);
}

void DmbFrameLogic::OnPanelTap() {
    m_view.OnPanelTap();
}

void DmbFrameLogic::OnDlsDisplay() {
    m_view.OnDLSDisplay();
}

void DmbFrameLogic::OnSlsDisplay() {
    if (m_view.OnSLSDisplay())
        m_slideShown = true;
}

int32_t DmbFrameLogic::PlayChannel(int32_t position) {
    if (m_scanning)
        return 0;
    m_slideShown = false;
    m_view.HideText(kTextLabel);
    m_view.SetPanel(true, kPanelModePlain);
    m_view.ShowStatus(status_text::kChanging);
    m_view.StatusState() = kStatusChanging;
    m_actions.KillTimer(TID_SIGNAL);
    m_tuner.Stop();
    m_view.m_playing = false;

    const int32_t count = static_cast<int32_t>(m_currentList.size());
    if (count == 0) {
        m_view.ShowStatus(status_text::kNoChannel);
        m_view.StatusState() = kStatusNoChannel;
        m_view.PanelMode() = kPanelModePlain;
        m_view.Repaint(false);
        m_actions.KillTimer(TID_RESCAN);
        m_actions.StartTimer(TID_RESCAN, kRescanDelayMs);
        m_rescanArmed = true;
        return 0;
    }
    m_view.HideText(kTextNoChannel);
    if (position < 0 || position >= count) {
        NKDbgPrintfW(L"--------------index(%d)__________Total(%d)\r\n", static_cast<int>(position),
                     static_cast<int>(count));
        position = 0;
    }
    m_currentChannel = position;
    m_requestedChannel = position;
    DmbConfigInfo& config = m_view.MutableConfig();
    if (m_view.Dab())
        config.nPlayDABIndex = position;
    else
        config.nPlayDMBIndex = position;
    m_view.SaveConfig();
    const ChannelItem& item = m_currentList[position];
    const std::wstring label = LabelOf(item);
    m_view.SetChannelName(label);
    m_actions.StartTimer(TID_SIGNAL, kSignalPeriodMs);
    m_view.MarkRow(position, false);
    m_view.ScrollListToMark();
    m_view.RedrawList();
    m_view.Repaint(false);
    NKDbgPrintfW(L"\nPlay Channel %d: ", static_cast<int>(position));
    NKDbgPrintfW(L"\nPlay Channel %s: ", label.c_str());
    return m_tuner.Play(item);
}

void DmbFrameLogic::OnTimer(uint32_t id) {
    if (id != TID_CLOCK && id != TID_SIGNAL)
        m_actions.KillTimer(id);
    switch (id) {
    case TID_CLOCK:
        m_view.UpdateDateTimeText();
        m_view.Repaint(true);
        break;
    case TID_SIGNAL:
        SignalWatch();
        break;
    case TID_WEAK_SIGNAL:
        WeakSignalTimer();
        break;
    case TID_RESCAN:
        Rescan();
        break;
    case TID_LOADCHANNEL:
        LoadChannels();
        break;
    case TID_PLAY:
        OnPlay(m_view.m_nPlayIndex);
        break;
    case TID_BUTTON_LOCK:
        m_view.LockSwitchButtons(false);
        break;
    case TID_PANEL_TAP_LOCK:
        m_view.OnPanelTapUnlock();
        break;
    case TID_CHANNEL_CURSOR:
        if (m_requestedChannel != m_currentChannel)
            PlayChannel(m_requestedChannel);
        break;
    default:
        break;
    }
}

void DmbFrameLogic::Close() {
    for (int i = 0; i < 4; ++i)
        NKDbgPrintfW(L"\nSpecial Close DMB is call");
    // A close that comes before the start-up read the stored record (the
    // receiver's error notice still up) leaves the file as it is.
    if (m_built)
        m_view.SaveConfig();
    m_tuner.Close();
}

void DmbFrameLogic::CountChannels(const std::vector<ChannelItem>& items) {
    m_dmbCount = 0;
    m_dabCount = 0;
    for (const ChannelItem& item : items) {
        if (item.nType == kChannelTdmb)
            ++m_dmbCount;
        else if (item.nType == kChannelDab)
            ++m_dabCount;
    }
}

void DmbFrameLogic::RebuildChannelLists(const std::vector<ChannelItem>& items) {
    std::vector<std::wstring> labels[2];
    m_currentList.clear();
    const int32_t mode = m_view.Config().nPlayMode;
    for (const ChannelItem& item : items) {
        if (!IsPlayableKind(item.nType))
            continue;
        const std::wstring label = LabelOf(item);
        labels[item.nType].push_back(label);
        if (item.nType != mode)
            continue;
        NKDbgPrintfW(L"%x, %x, %x , item = %s\r\n", item.uiEnsembleID, item.uiChannelIDX,
                     item.uiServiceID, label.c_str());
        ChannelItem copy = item;
        copy.nListIndex = static_cast<int32_t>(m_currentList.size());
        m_currentList.push_back(copy);
    }
    m_view.SetListLabels(std::move(labels[0]), std::move(labels[1]));
    m_view.ShowListKind(mode);
    if (m_view.m_nPlayIndex >= 0)
        ShowRowName(m_view.m_nPlayIndex);
    m_view.RedrawList();
}

void DmbFrameLogic::ShowRowName(int32_t row) {
    const bool known = row >= 0 && row < static_cast<int32_t>(m_currentList.size());
    m_view.SetChannelName(known ? LabelOf(m_currentList[row]) : std::wstring());
}

void DmbFrameLogic::LoadChannels() {
    NKDbgPrintfW(L"g_DMBView.m_configInfo.nPlayMode = %d\r\n",
                 static_cast<int>(m_view.Config().nPlayMode));
    const std::vector<ChannelItem> items = m_tuner.ChannelList();
    CountChannels(items);
    RebuildChannelLists(items);
    m_view.m_nPlayIndex = StoredPosition();
    NKDbgPrintfW(L"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ "
                 L"g_DMBView.m_configInfo.nPlayDABIndex= %d\r\n",
                 static_cast<int>(m_view.Config().nPlayDABIndex));
    m_actions.KillTimer(TID_PLAY);
    m_actions.StartTimer(TID_PLAY, kPlayAfterLoadMs);
    m_view.MarkRow(m_view.m_nPlayIndex, true);
    ShowRowName(m_view.m_nPlayIndex);
    NKDbgPrintfW(L"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ TID_LOADCHANNEL= %d\r\n",
                 static_cast<int>(m_view.m_nPlayIndex));
}

int32_t DmbFrameLogic::StoredPosition() const {
    const DmbConfigInfo& config = m_view.Config();
    return config.nPlayMode == kDmbPlayModeDab ? config.nPlayDABIndex : config.nPlayDMBIndex;
}

SignalFields DmbFrameLogic::Fields() {
    return {m_view.Dab(),    m_view.StatusState(), m_view.m_savedStatus, m_view.PanelMode(),
            m_view.m_playing, m_weakArmed,     m_rescanArmed};
}

void DmbFrameLogic::SignalWatch() {
    const SignalReading reading = m_tuner.GetSignal();
    if (m_view.ReadoutEnabled())
        m_view.ShowReadout(reading);
    const int32_t level = SignalLevelFromBer(reading.ber);
    m_view.SetSignalIcon(level, true);
    m_actions.SendToAllWindows(c2g::DMB_2_GUI_ANTENNA_LEVEL, level);
    ApplySignalStep(OnSignalLevel(level, Fields()));
}

void DmbFrameLogic::WeakSignalTimer() {
    ApplySignalStep(OnWeakSignalTimer(Fields()));
}

void DmbFrameLogic::ApplySignalStep(const SignalStep& step) {
    if (step.stopTimers) {
        m_actions.KillTimer(TID_WEAK_SIGNAL);
        m_actions.KillTimer(TID_RESCAN);
    }
    if (step.startRescanTimer)
        m_actions.StartTimer(TID_RESCAN, kRescanDelayMs);
    if (step.startWeakTimer)
        m_actions.StartTimer(TID_WEAK_SIGNAL, kWeakSignalDelayMs);
    if (step.text == SignalStep::Text::kHidden)
        m_view.HideStatus();
    else if (step.text == SignalStep::Text::kShown)
        m_view.ShowStatus(step.shown);
    if (step.repaint)
        m_view.Repaint(false);
}

void DmbFrameLogic::Rescan() {
    m_actions.KillTimer(TID_WEAK_SIGNAL);
    m_actions.KillTimer(TID_RESCAN);
    m_weakArmed = false;
    m_rescanArmed = false;
    m_view.ShowScanning(true);
    OnScan(kScanStart, 0);
}

} // namespace dmb
