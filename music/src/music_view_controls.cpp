// MusicView: the buttons and the displays of the screen.
#include "music_view.h"

#include "player/status_texts.h"

#include "common/message_codes.h"

#include "storage/storage_helpers.h"

#include <ce/debug.h>

namespace music {

namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::music_transport;
namespace to_controller = ipc::copydata_to_controller;

namespace {

constexpr uint32_t kSideButtonLockMs = 2000;

const int kSideButtons[] = {kButtonHome,  kButtonNavigation, kButtonDmb,
                            kButtonMovie, kButtonSettings,   kButtonClose};

// A state the button has, else 0.
int Bounded(int button, int state) {
    return state >= 0 && state < kMusicButtons[button].stateCount ? state : 0;
}

} // namespace

void MusicView::Redraw(MusicRedraw what, int index) {
    m_actions.Redraw(m_screen, what, index);
}

void MusicView::SetListTop(int row) {
    m_screen.listTop = row;
}

void MusicView::RedrawList() {
    Redraw(MusicRedraw::List);
}

void MusicView::RedrawWindow() {
    Redraw(MusicRedraw::Window);
}

void MusicView::SetSideButtonsDisabled(bool disabled) {
    for (int button : kSideButtons)
        m_screen.buttons[button].disabled = disabled;
}

void MusicView::SetButtonState(int button, int state, bool redraw) {
    m_screen.buttons[button].state = Bounded(button, state);
    if (redraw)
        Redraw(MusicRedraw::Button, button);
}

void MusicView::OnButtonUp(uintptr_t index) {
    if (index >= kMusicButtonCount || m_screen.buttons[index].disabled)
        return;
    switch (index) {
    case kButtonHome:
        NKDbgPrintfW(L"\n\n MUSIC___Click on ID_QUICK_HOME");
        m_actions.PostToController(g2c::MUSIC_TO_MAINSCREEN, 0);
        SetSideButtonsDisabled(true);
        m_actions.StartTimer(kTimerEnableSideButtons, kSideButtonLockMs);
        break;
    case kButtonNavigation:
        NKDbgPrintfW(L"\n\n MUSIC___Click on ID_QUICK_NAV");
        m_actions.PostToController(g2c::MUSIC_TO_NAVIGATION, 0);
        SetSideButtonsDisabled(true);
        m_actions.StartTimer(kTimerEnableSideButtons, kSideButtonLockMs);
        break;
    case kButtonDmb:
        NKDbgPrintfW(L"\n\n MUSIC___Click on ID_QUICK_DMB");
        m_actions.PostToController(g2c::MUSIC_TO_DMB, 0);
        SetSideButtonsDisabled(true);
        break;
    case kButtonMovie:
        RestartTimer(kTimerMovie, player::kKeyTimerMs);
        SetSideButtonsDisabled(true);
        break;
    case kButtonSettings:
        NKDbgPrintfW(L"\n\n MUSIC___Click on ID_QUICK_SETING");
        m_actions.PostToController(g2c::MUSIC_TO_SETTING, 0);
        SetSideButtonsDisabled(true);
        m_actions.StartTimer(kTimerEnableSideButtons, kSideButtonLockMs);
        break;
    case kButtonPrevious:
        RestartTimer(kTimerPrevious, player::kKeyTimerMs);
        break;
    case kButtonPlayPause:
        PlayPause();
        break;
    case kButtonStop:
        Stop();
        break;
    case kButtonNext:
        RestartTimer(kTimerNext, player::kKeyTimerMs);
        break;
    case kButtonRepeat:
        StepRepeat();
        break;
    case kButtonShuffle:
        ToggleShuffle();
        break;
    case kButtonEq:
        StepEq();
        break;
    case kButtonFm:
        RestartTimer(kTimerFm, player::kKeyTimerMs);
        break;
    case kButtonClose:
        SetSideButtonsDisabled(true);
        NKDbgPrintfW(L"\n MOVIE___Click on ID_ICON_CLOSE \n");
        m_actions.PostToController(g2c::MUSIC_GUI_CLOSE, 0);
        break;
    case kButtonVolumeUp:
        StepVolume(1);
        break;
    case kButtonVolumeDown:
        StepVolume(-1);
        break;
    case kButtonParent:
        ParentFolder();
        break;
    default:
        break;
    }
}

void MusicView::Stop() {
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_STOP);
    m_settings.SavePosition(0);
}

void MusicView::StepRepeat() {
    const int32_t repeat = (Config().nRepeat + 1) % kRepeatModeCount;
    SetButtonState(kButtonRepeat, repeat, false);
    m_settings.SetRepeat(repeat);
    Redraw(MusicRedraw::Button, kButtonRepeat);
}

void MusicView::ToggleShuffle() {
    const bool shuffle = Config().bShuffle == 0;
    SetButtonState(kButtonShuffle, shuffle ? 1 : 0, false);
    m_lists.PlayList().BuildOrder(shuffle);
    m_settings.SetShuffle(shuffle);
    Redraw(MusicRedraw::Button, kButtonShuffle);
}

void MusicView::StepEq() {
    const int32_t eq = (Config().nEq + 1) % kEqPresetCount;
    SetButtonState(kButtonEq, eq, false);
    m_actions.SendValue(to_controller::MUSIC_GUI_SET_EQ, eq);
    m_settings.SetEq(eq);
    Redraw(MusicRedraw::Button, kButtonEq);
}

bool MusicView::StepVolume(int step) {
    const int32_t volume = Config().nVolume + step;
    if (volume < 0 || volume > kMaxVolume)
        return false;
    ShowVolume(volume);
    m_settings.SetVolume(volume);
    Redraw(MusicRedraw::Text, kTextVolume);
    Redraw(MusicRedraw::Button, kButtonVolumeDown);
    Redraw(MusicRedraw::Button, kButtonVolumeUp);
    m_actions.SendValue(to_controller::MUSIC_GUI_SET_VOLUME, volume);
    return true;
}

void MusicView::ApplyVolume(int32_t volume) {
    ShowVolume(volume);
    m_actions.SendValue(to_controller::MUSIC_GUI_SET_VOLUME, volume);
}

// The number one pixel left at the maximum, and each button disabled at
// its end.
void MusicView::ShowVolume(int32_t volume) {
    m_screen.texts[kTextVolume] = std::to_wstring(volume);
    m_screen.volumeTextX = volume >= kMaxVolume ? kVolumeTextXAtMaximum : kVolumeTextX;
    m_screen.buttons[kButtonVolumeUp].disabled = volume >= kMaxVolume;
    m_screen.buttons[kButtonVolumeDown].disabled = volume <= 0;
}

void MusicView::SetButtonStates(int32_t shuffle, int32_t repeat, int32_t eq) {
    SetButtonState(kButtonShuffle, shuffle, false);
    SetButtonState(kButtonRepeat, repeat, false);
    SetButtonState(kButtonEq, eq, false);
}

void MusicView::RebuildPlayOrder(bool shuffle) {
    m_lists.PlayList().BuildOrder(shuffle);
}

void MusicView::SendEq(int32_t eq) {
    m_actions.SendValue(to_controller::MUSIC_GUI_SET_EQ, eq);
}

void MusicView::ShowFm(bool on) {
    m_screen.buttons[kButtonFm].state = on ? 1 : 0;
    m_screen.fmLabel = on ? m_fmText : std::wstring();
    m_screen.items[kItemFm].frame = on ? 1 : 0;
    Redraw(MusicRedraw::Button, kButtonFm);
    Redraw(MusicRedraw::Item, kItemFm);
}

bool MusicView::FmIconOn() const {
    return m_screen.items[kItemFm].frame == 1;
}

void MusicView::ShowStorageIcon(int storage, bool present) {
    const int item = storage == kStorageSd ? kItemSd : kItemUsb;
    m_screen.items[item].frame = present ? 1 : 0;
    Redraw(MusicRedraw::Item, item);
}

void MusicView::ShowAnnunciator(int32_t frame) {
    if (frame >= 0 && frame < kMusicItems[kItemAnnunciator].frames)
        m_screen.items[kItemAnnunciator].frame = frame;
    Redraw(MusicRedraw::Item, kItemAnnunciator);
}

void MusicView::ShowSystemVolume(int32_t value) {
    m_screen.items[kItemMute].frame = value < 1 ? 1 : 0;
    Redraw(MusicRedraw::Item, kItemMute);
    m_screen.texts[kTextSystemVolume] = std::to_wstring(value);
    Redraw(MusicRedraw::Text, kTextSystemVolume);
}

void MusicView::ShowLoading(bool on) {
    NKDbgPrintfW(on ? L"Show Loading Popup\n" : L"hide Loading Popup\n");
    for (MusicButtonState& button : m_screen.buttons)
        button.touchable = !on;
    m_screen.items[kItemAnnunciator].visible = false;
    for (int item : {kItemSd, kItemUsb, kItemFm, kItemMute})
        m_screen.items[item].visible = true;
    m_screen.items[kItemLoading].visible = on;
    m_screen.seekTouchDisabled = on;
    m_screen.listLocked = on;
    Redraw(MusicRedraw::Window);
}

void MusicView::UpdateClock() {
    m_screen.texts[kTextClock] = player::ClockText(m_actions.LocalTime());
}

} // namespace music
