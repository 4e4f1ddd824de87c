#include "dmb_view.h"

#include "player/status_texts.h"
#include "dmb_status.h"
#include "layout_cycle.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"

#include <ce/debug.h>

#include <algorithm>
#include <cwchar>

namespace dmb {

namespace c2g = ipc::controller_to_gui;
namespace g2c = ipc::gui_to_controller;

namespace {

std::wstring Number(int32_t value) {
    wchar_t text[16];
    swprintf(text, 16, L"%d", static_cast<int>(value));
    return text;
}

// "%.1f MHz" of a frequency in 0.1 MHz, in whole numbers.
std::wstring FmLabel(int32_t tenths) {
    const int64_t value = tenths;
    const int64_t magnitude = value < 0 ? -value : value;
    wchar_t label[32];
    swprintf(label, 32, L"%ls%lld.%lld MHz", value < 0 ? L"-" : L"",
             static_cast<long long>(magnitude / 10), static_cast<long long>(magnitude % 10));
    return label;
}

// The buttons a switch request disables until its lock timer.
constexpr int kSwitchButtons[] = {kBtnHome,     kBtnNavigation, kBtnMusic,     kBtnVideo,
                                  kBtnSettings, kBtnClose,      kBtnSplitClose};

constexpr int kSignalLevels = 7;

} // namespace

DmbView::DmbView(DmbActions& actions, DmbTuner& tuner) : m_actions(actions), m_tuner(tuner) {
    // Until the controller's record comes, the copy says what the screen
    // shows: the normal layout.
    m_settings.nDmbLayout = kLayoutNormal;
}

void DmbView::Build(const DmbConfigInfo& config) {
    m_actions.StartTimer(TID_CLOCK, kClockPeriodMs);
    m_configInfo = config;
    NKDbgPrintfW(L"\n\nvolume level %d", static_cast<int>(m_configInfo.nVolume));
    ShowVolumeTexts();
    SetPlayMode(m_configInfo.nPlayMode);
    LockSwitchButtons(true);
    m_actions.StartTimer(TID_BUTTON_LOCK, kButtonLockAtBuildMs);
    Repaint(true);
}

void DmbView::ApplyVolume() {
    if (m_settings.bMultiSound != 0 || !m_voiceGuide) {
        m_tuner.SetVolume(m_mute ? 0 : m_configInfo.nVolume);
        m_voiceMute = false;
    } else {
        m_tuner.SetVolume(0);
        m_voiceMute = true;
    }
}

bool DmbView::VolumeUp() {
    if (m_configInfo.nVolume >= kDmbMaxVolume)
        return false;
    ++m_configInfo.nVolume;
    ShowVolumeTexts();
    if (m_configInfo.nVolume == kDmbMaxVolume)
        DisableButton(kBtnVolumeUp, true);
    else
        DisableButton(kBtnVolumeDown, false);
    m_actions.PostToController(g2c::DMB_GUI_SET_MUTE, 0);
    UpdateMuteButtons(true);
    SaveConfig();
    RedrawText(kTextVolume);
    RedrawText(kTextSplitVolume);
    return true;
}

bool DmbView::VolumeDown() {
    if (m_configInfo.nVolume < 1)
        return false;
    --m_configInfo.nVolume;
    ShowVolumeTexts();
    if (m_configInfo.nVolume != 0) {
        DisableButton(kBtnVolumeUp, false);
        m_actions.PostToController(g2c::DMB_GUI_SET_MUTE, 0);
    } else {
        DisableButton(kBtnVolumeDown, true);
    }
    UpdateMuteButtons(true);
    SaveConfig();
    RedrawText(kTextVolume);
    RedrawText(kTextSplitVolume);
    return true;
}

void DmbView::SoundReset() {
    m_mute = false;
    m_configInfo.nVolume = kDmbDefaultVolume;
    ShowVolumeTexts();
    SaveConfig();
}

void DmbView::UpdateMuteButtons(bool redraw) {
    const bool silent = m_configInfo.nVolume == 0;
    m_screen.buttons[kBtnVolumeDown].disabled = silent;
    m_screen.buttons[kBtnMute].disabled = silent;
    m_screen.buttons[kBtnSplitMute].disabled = silent;
    SetButtonState(kBtnMute, m_mute ? 1 : 0);
    SetButtonState(kBtnSplitMute, m_mute ? 1 : 0);
    if (!redraw)
        return;
    RedrawButton(kBtnMute);
    RedrawButton(kBtnSplitMute);
    RedrawButton(kBtnVolumeDown);
}

void DmbView::OnVoiceGuide(uint32_t code) {
    if (code == ipc::nav_broadcast::BM_START_VOICE_GUIDE)
        m_voiceGuide = true;
    else if (code == ipc::nav_broadcast::BM_END_VOICE_GUIDE)
        m_voiceGuide = false;
    else
        return;
    ApplyVolume();
}

void DmbView::SetPlayMode(int32_t mode) {
    m_configInfo.nPlayMode = mode == kDmbPlayModeDab ? kDmbPlayModeDab : kDmbPlayModeTdmb;
    const int state = m_configInfo.nPlayMode;
    m_screen.playMode = state;
    m_screen.texts[kTextLabel].text.clear();
    m_screen.panel.mode = kPanelModePlain;
    m_actions.ClearSlideSurfaces();
    SetButtonState(kBtnMode, state);
    SetButtonState(kBtnSplitMode, state);
    m_screen.items[kItemModeMark].frame = state;
    SaveConfig();
    Repaint(true);
}

void DmbView::ShowScanning(bool on) {
    if (on) {
        m_screen.panel.mode = kPanelModePlain;
        HideText(kTextChanging);
        HideText(kTextNoChannel);
        ShowStatus(status_text::kScanning);
        m_screen.status = kStatusScanning;
    } else {
        m_screen.status = kStatusScanDone;
        ShowStatus(status_text::kScanDone);
    }
    Repaint(true);
}

void DmbView::ShowFmtState(bool on, int32_t frequency, bool redraw) {
    if (on) {
        m_screen.fmLabel = FmLabel(frequency);
    } else {
        m_screen.fmLabel.clear();
    }
    m_screen.buttons[kBtnFm].state = on ? 1 : 0;
    m_screen.items[kItemFm].frame = on ? 1 : 0;
    if (!redraw)
        return;
    RedrawButton(kBtnFm);
    RedrawItem(kItemFm);
}

void DmbView::UpdateDateTimeText() {
    m_screen.texts[kTextClock].text = player::ClockText(m_actions.LocalTime());
}

void DmbView::SetSignalIcon(int32_t level, bool redraw) {
    if (level < 0 || level >= kSignalLevels)
        return;
    m_screen.items[kItemSignal].frame = level;
    if (redraw)
        RedrawItem(kItemSignal);
}

void DmbView::OnDLSDisplay() {
    NKDbgPrintfW(L"OnDLSDisplay \r\n");
    m_savedStatus = m_screen.status;
    m_screen.status = kStatusShowing;
    HideStatus();
    m_screen.texts[kTextLabel].text = m_tuner.DlsText();
    m_screen.panel.mode = kPanelModeSurface;
    Repaint(true);
}

bool DmbView::OnSLSDisplay() {
    NKDbgPrintfW(L"OnSLSDisplay \r\n");
    m_screen.panel.mode = kPanelModeSurface;
    const bool drawn = m_actions.DrawSlide();
    m_savedStatus = m_screen.status;
    m_screen.status = kStatusShowing;
    HideStatus();
    m_screen.texts[kTextLabel].text = m_tuner.DlsText();
    Repaint(true);
    return drawn;
}

void DmbView::HiddenReadoutStep(int32_t value) {
    if (!m_readout.Step(value))
        return;
    m_screen.texts[kTextReadout].visible = true;
    RedrawText(kTextReadout);
}

void DmbView::ShowReadout(const SignalReading& reading) {
    wchar_t text[96];
    swprintf(text, 96, L"PreBER [%d],UiCER [%d],RSSI [%d]", static_cast<int>(reading.ber),
             static_cast<int>(reading.cer), static_cast<int>(reading.rssi));
    m_screen.texts[kTextReadout].text = text;
    RedrawText(kTextReadout);
}

void DmbView::SetLayout(int32_t layout) {
    m_settings.nDmbLayout = layout;
    ApplyScreenLayout(layout);
}

void DmbView::ApplyScreenLayout(int32_t layout) {
    const DmbLayoutGeometry& geometry = LayoutGeometry(layout);
    const RECT& video = geometry.videoRect;
    m_tuner.SetDisplayRect(video.left, video.top, video.right, video.bottom);
    m_actions.PostToController(g2c::DMB_GUI_SET_LAYOUT, layout);
    m_actions.MoveFrame(geometry.frameX, 0);
    ApplyLayoutToScreen(m_screen, layout, !Dab());
    Repaint(true);
}

void DmbView::OnPanelTap() {
    if (m_panelTapLock)
        return;
    m_panelTapLock = true;
    const LayoutCycleStep step = NextLayout(m_settings.nDmbLayout, m_actions.NavigationRuns());
    if (step.showNavigation)
        m_actions.ShowNavigation();
    if (step.fillNavigationHalf)
        m_actions.FillNavigationHalf();
    if (step.navigationCommand != 0)
        m_actions.SendToNavigation(step.navigationCommand);
    if (step.tripControl)
        m_actions.SendTripControl();
    SetLayout(step.next);
    m_actions.StartTimer(TID_PANEL_TAP_LOCK, kPanelTapLockMs);
}

void DmbView::PlaceWindow() {
    m_actions.PlaceFrame(LayoutGeometry(m_settings.nDmbLayout).frameX, 0);
}

void DmbView::OnSettingsRecord(uint32_t code, const ipc::SettingsRecord& record) {
    m_settings = record;
    if (m_settings.nDmbLayout < 0 || m_settings.nDmbLayout >= static_cast<int32_t>(kDmbLayoutCount))
        m_settings.nDmbLayout = kLayoutNormal;
    m_screen.items[kItemSd].frame = m_settings.bSdPresent != 0 ? 1 : 0;
    m_screen.items[kItemUsb].frame = m_settings.bUsbPresent != 0 ? 1 : 0;
    ShowSystemVolume(false);
    m_fmOn = m_settings.bFmtOn != 0;
    m_fmFrequency = m_settings.nFmtFreq;
    ShowFmtState(m_fmOn, m_fmFrequency, code == ipc::copydata_to_gui::CONTROLLER_2_DMB_GUI_SETUP);
    m_mute = m_settings.bDmbMute != 0;
    UpdateMuteButtons(true);
    ApplyVolume();
    UpdateDateTimeText();
    ApplyScreenLayout(m_settings.nDmbLayout);
    Repaint(true);
}

void DmbView::OnControllerCode(uint32_t code, int32_t value) {
    switch (code) {
    case c2g::CONTROLLER_2_GUI_ANNUNCIATOR:
        SetSignalIcon(value, true);
        break;
    case c2g::CONTROLLER_2_GUI_SD_INSERTED:
    case c2g::CONTROLLER_2_GUI_SD_REMOVED:
        SetItemFrame(kItemSd, value != 0 ? 1 : 0);
        break;
    case c2g::CONTROLLER_2_GUI_USB_STATE:
        SetItemFrame(kItemUsb, value != 0 ? 1 : 0);
        break;
    case c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL:
        SetLayout(kLayoutNormal);
        break;
    case c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT:
        m_actions.FillNavigationHalf();
        SetLayout(kLayoutSplit);
        m_actions.SendTripControl();
        break;
    case c2g::CONTROLLER_2_DMB_LAYOUT_FULL:
        SetLayout(kLayoutFull);
        break;
    case c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT2:
        m_actions.SendTripControl();
        SetLayout(kLayoutSplit2);
        break;
    case c2g::CONTROLLER_2_DMB_PLACE_WINDOW:
        PlaceWindow();
        break;
    case c2g::CONTROLLER_2_DMB_NAV_VOLUME:
        m_settings.nSystemVolume = value;
        ShowSystemVolume(true);
        break;
    case c2g::CONTROLLER_2_GUI_SOUND_RESET:
        SoundReset();
        ApplyVolume();
        m_actions.PostToController(g2c::DMB_GUI_SET_VOLUME, m_configInfo.nVolume);
        m_actions.PostToController(g2c::DMB_GUI_SET_MUTE, 0);
        break;
    case c2g::CTR_DMB_MUTE_STATUS:
        m_mute = value != 0;
        NKDbgPrintfW(L"\n\n\n\n -------------- CTR_DMB_MUTE_STATUS %d ", static_cast<int>(value));
        UpdateMuteButtons(true);
        ApplyVolume();
        break;
    default: // CONTROLLER_2_DMB_NAV_STATE among them: nothing to show
        break;
    }
}

void DmbView::SetMultiSound(bool on) {
    m_settings.bMultiSound = on ? 1 : 0;
    ApplyVolume();
}

void DmbView::ShowStatus(const std::wstring& text) {
    m_screen.texts[kTextStatus].text = text;
    m_screen.texts[kTextStatus].visible = true;
}

void DmbView::HideStatus() {
    HideText(kTextStatus);
}

void DmbView::HideText(int index) {
    if (index >= 0 && index < static_cast<int>(kDmbTextCount))
        m_screen.texts[index].visible = false;
}

void DmbView::SetChannelName(const std::wstring& name) {
    m_screen.texts[kTextChannelName].text = name;
    RedrawText(kTextChannelName);
}

void DmbView::SetPanel(bool visible, int32_t mode) {
    m_screen.panel.visible = visible;
    m_screen.panel.mode = mode;
}

void DmbView::LockSwitchButtons(bool locked) {
    for (int index : kSwitchButtons)
        DisableButton(index, locked);
}

void DmbView::DisableButton(int index, bool disabled) {
    DmbButtonState& button = m_screen.buttons[index];
    if (button.disabled == disabled)
        return;
    button.disabled = disabled;
    RedrawButton(index);
}

void DmbView::SetListLabels(std::vector<std::wstring> tdmb, std::vector<std::wstring> dab) {
    m_screen.list.labels[kDmbPlayModeTdmb] = std::move(tdmb);
    m_screen.list.labels[kDmbPlayModeDab] = std::move(dab);
    m_screen.list.marked = -1;
    m_actions.RebuildList(m_screen);
}

void DmbView::ShowListKind(int32_t kind) {
    m_screen.list.kind = kind == kDmbPlayModeDab ? kDmbPlayModeDab : kDmbPlayModeTdmb;
    m_screen.list.marked = -1;
    m_actions.RebuildList(m_screen);
}

void DmbView::MarkRow(int32_t row, bool redraw) {
    const int32_t count = static_cast<int32_t>(ShownLabels(m_screen).size());
    m_screen.list.marked = row >= 0 && row < count ? row : -1;
    if (redraw)
        RedrawList();
}

void DmbView::ScrollListToMark() {
    if (m_screen.list.marked >= 0)
        m_actions.ScrollListToMark(m_screen);
}

void DmbView::RedrawList() {
    m_actions.RedrawList(m_screen);
}

void DmbView::Repaint(bool erase) {
    m_actions.RepaintScreen(m_screen, erase);
}

void DmbView::SaveConfig() {
    m_actions.SaveConfig(m_configInfo);
}

void DmbView::ShowVolumeTexts() {
    const std::wstring volume = Number(m_configInfo.nVolume);
    m_screen.texts[kTextVolume].text = volume;
    m_screen.texts[kTextSplitVolume].text = volume;
}

void DmbView::ShowSystemVolume(bool redraw) {
    const bool silent = m_settings.bMute == 1 || m_settings.nSystemVolume <= 0;
    m_screen.texts[kTextSystemVolume].text =
        m_settings.bMute == 1 ? std::wstring(L"0") : Number(m_settings.nSystemVolume);
    m_screen.items[kItemVolume].frame = silent ? 1 : 0;
    if (!redraw)
        return;
    RedrawText(kTextSystemVolume);
    RedrawItem(kItemVolume);
}

void DmbView::SetButtonState(int index, int state) {
    m_screen.buttons[index].state = state;
}

void DmbView::RedrawText(int index) {
    m_actions.RedrawText(m_screen, index);
}

void DmbView::RedrawButton(int index) {
    m_actions.RedrawButton(m_screen, index);
}

void DmbView::RedrawItem(int index) {
    m_actions.RedrawImageItem(m_screen, index);
}

void DmbView::SetItemFrame(int index, int frame) {
    m_screen.items[index].frame = frame;
    RedrawItem(index);
}

} // namespace dmb
