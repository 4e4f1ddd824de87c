// MovieView: the buttons, the options, the volume and the status row.
#include "movie_view.h"

#include "player/status_texts.h"

#include "common/message_codes.h"

#include "storage/storage_helpers.h"

#include <ce/debug.h>

namespace movie {

namespace g2c = ipc::gui_to_controller;
namespace to_controller = ipc::copydata_to_controller;

namespace {

constexpr uint32_t kMusicKeyTimerMs = 500;
constexpr uint32_t kSideButtonLockMs = 2000;
constexpr uint32_t kNavigationLockMs = 500;

const int kSideButtons[] = {kButtonHome,  kButtonNavigation, kButtonDmb,
                            kButtonMusic, kButtonSettings,   kButtonClose};

// A state the button has, else 0.
int Bounded(int button, int state) {
    return state >= 0 && state < kMovieButtons[button].stateCount ? state : 0;
}

} // namespace

void MovieView::Redraw(MovieRedraw what, int index) {
    m_actions.Redraw(m_screen, what, index);
}

void MovieView::SetListTop(int row) {
    m_screen.listTop = row;
}

void MovieView::RedrawList() {
    Redraw(MovieRedraw::List);
}

void MovieView::RedrawWindow() {
    Redraw(MovieRedraw::Window);
}

void MovieView::SetSideButtonsDisabled(bool disabled) {
    for (int button : kSideButtons)
        m_screen.buttons[button].disabled = disabled;
}

void MovieView::SetButtonState(int button, int state, bool redraw) {
    m_screen.buttons[button].state = Bounded(button, state);
    if (redraw)
        Redraw(MovieRedraw::Button, button);
}

void MovieView::OnButtonUp(uintptr_t index) {
    if (index == kButtonRemoteNext) {
        RestartTimer(kTimerNext, player::kKeyTimerMs);
        return;
    }
    if (index == kButtonRemotePrevious) {
        RestartTimer(kTimerPrevious, player::kKeyTimerMs);
        return;
    }
    if (index >= kMovieButtonCount || m_screen.buttons[index].disabled ||
        !m_screen.buttons[index].shown)
        return;
    switch (index) {
    case kButtonRewind:
        RestartTimer(kTimerFastBackward, kSeekKeyTimerMs);
        break;
    case kButtonPlayPause:
        PlayPause();
        break;
    case kButtonStop:
        StopByUser();
        break;
    case kButtonForward:
        RestartTimer(kTimerFastForward, kSeekKeyTimerMs);
        break;
    case kButtonDelete:
        ShowDeletePopup();
        break;
    case kButtonOptions:
        NKDbgPrintfW(L"button ID_BTN_PAUSE clicked !");
        ShowOptions();
        break;
    case kButtonFm:
        RestartTimer(kTimerFm, player::kKeyTimerMs);
        break;
    case kButtonHome:
        NKDbgPrintfW(L"\n\n MOVIE___Click on ID_QUICK_HOME");
        m_actions.PostToController(g2c::MOVIE_TO_MAINSCREEN, 0);
        SetSideButtonsDisabled(true);
        RestartTimer(kTimerEnableSideButtons, kSideButtonLockMs);
        break;
    case kButtonNavigation:
        NKDbgPrintfW(L"\n\n MOVIE___Click on ID_QUICK_NAV");
        m_actions.PostToController(g2c::MOVIE_TO_NAVIGATION, 0);
        SetSideButtonsDisabled(true);
        RestartTimer(kTimerEnableSideButtons, kNavigationLockMs);
        break;
    case kButtonDmb:
        NKDbgPrintfW(L"\n\n MOVIE___Click on ID_QUICK_DMB");
        m_actions.PostToController(g2c::MOVIE_TO_DMB, 0);
        SetSideButtonsDisabled(true);
        break;
    case kButtonMusic:
        RestartTimer(kTimerMusic, kMusicKeyTimerMs);
        SetSideButtonsDisabled(true);
        break;
    case kButtonSettings:
        NKDbgPrintfW(L"\n\n MOVIE___Click on ID_QUICK_SET");
        m_actions.PostToController(g2c::MOVIE_TO_SETTING, 0);
        SetSideButtonsDisabled(true);
        RestartTimer(kTimerEnableSideButtons, kSideButtonLockMs);
        break;
    case kButtonVolumeUp:
        StepVolume(1);
        break;
    case kButtonVolumeDown:
        StepVolume(-1);
        break;
    case kButtonClose:
        NKDbgPrintfW(L"\n\n MOVIE___Click on ID_ICON_CLOSE");
        m_actions.PostToController(g2c::MOVIE_GUI_CLOSE, 0);
        SetSideButtonsDisabled(true);
        break;
    case kButtonOptionReset:
        ResetOptions();
        break;
    case kButtonOptionClose:
        NKDbgPrintfW(L"button ID_BTN_PAUSE clicked !");
        ShowNormal();
        break;
    case kButtonRepeatBack:
        StepRepeat(-1);
        break;
    case kButtonRepeatForward:
        StepRepeat(1);
        break;
    case kButtonSubtitleBack:
    case kButtonSubtitleForward:
        ToggleSubtitle();
        break;
    case kButtonResumeBack:
    case kButtonResumeForward:
        ToggleResume();
        break;
    case kButtonYes:
        DeleteCurrent();
        break;
    case kButtonNo:
        ShowNormal();
        break;
    case kButtonParent:
        ParentFolder();
        break;
    default:
        break;
    }
}

void MovieView::StepRepeat(int step) {
    const int32_t repeat = (Config().nRepeat + step + kRepeatModeCount) % kRepeatModeCount;
    m_settings.SetRepeat(repeat);
    m_screen.items[kItemRepeatValue].frame = repeat;
    Redraw(MovieRedraw::Item, kItemRepeatValue);
}

void MovieView::ToggleSubtitle() {
    const bool shown = Config().bSubtitle == 0;
    m_settings.SetSubtitle(shown);
    m_screen.items[kItemSubtitleValue].frame = shown ? 1 : 0;
    SendSubtitle(shown);
    if (!shown)
        ClearSubtitle();
    Redraw(MovieRedraw::Item, kItemSubtitleValue);
}

void MovieView::ToggleResume() {
    const bool resume = Config().bResumeLast == 0;
    m_settings.SetResumeLast(resume);
    m_screen.items[kItemResumeValue].frame = resume ? 1 : 0;
    Redraw(MovieRedraw::Item, kItemResumeValue);
}

void MovieView::ResetOptions() {
    m_settings.ResetOptions(*this);
}

void MovieView::SetOptionFrames(int32_t repeat, int32_t subtitle, int32_t resumeLast, bool redraw) {
    m_screen.items[kItemRepeatValue].frame = repeat;
    m_screen.items[kItemSubtitleValue].frame = subtitle != 0 ? 1 : 0;
    m_screen.items[kItemResumeValue].frame = resumeLast != 0 ? 1 : 0;
    if (redraw) {
        for (int item : {kItemRepeatValue, kItemSubtitleValue, kItemResumeValue})
            Redraw(MovieRedraw::Item, item);
    }
}

void MovieView::SendSubtitle(bool shown) {
    m_actions.SendFlag(to_controller::MOVIE_GUI_SET_SUBTITLE, shown);
}

bool MovieView::StepVolume(int step) {
    const int32_t volume = Config().nVolume + step;
    if (volume < 0 || volume > kMaxVolume)
        return false;
    ShowVolume(volume);
    m_settings.SetVolume(volume);
    Redraw(MovieRedraw::Text, kTextVolume);
    Redraw(MovieRedraw::Button, kButtonVolumeDown);
    Redraw(MovieRedraw::Button, kButtonVolumeUp);
    m_actions.SendValue(to_controller::MOVIE_GUI_SET_VOLUME, volume);
    return true;
}

void MovieView::ApplyVolume(int32_t volume) {
    ShowVolume(volume);
    m_actions.SendValue(to_controller::MOVIE_GUI_SET_VOLUME, volume);
}

// The number one pixel left at the maximum, and each button disabled at
// its end.
void MovieView::ShowVolume(int32_t volume) {
    m_screen.texts[kTextVolume].text = std::to_wstring(volume);
    m_screen.volumeTextX = volume >= kMaxVolume ? kVolumeTextXAtMaximum : kVolumeTextX;
    m_screen.buttons[kButtonVolumeUp].disabled = volume >= kMaxVolume;
    m_screen.buttons[kButtonVolumeDown].disabled = volume <= 0;
}

void MovieView::ShowFm(bool on) {
    m_screen.buttons[kButtonFm].state = on ? 1 : 0;
    m_screen.fmLabel = on ? m_fmText : std::wstring();
    m_screen.items[kItemFm].frame = on ? 1 : 0;
    Redraw(MovieRedraw::Button, kButtonFm);
    Redraw(MovieRedraw::Item, kItemFm);
}

bool MovieView::FmIconOn() const {
    return m_screen.items[kItemFm].frame == 1;
}

void MovieView::ShowStorageIcon(int storage, bool present) {
    const int item = storage == kStorageSd ? kItemSd : kItemUsb;
    m_screen.items[item].frame = present ? 1 : 0;
    Redraw(MovieRedraw::Item, item);
}

void MovieView::ShowAnnunciator(int32_t frame) {
    if (frame >= 0 && frame < kMovieItems[kItemAnnunciator].frames)
        m_screen.items[kItemAnnunciator].frame = frame;
    Redraw(MovieRedraw::Item, kItemAnnunciator);
}

void MovieView::ShowSystemVolume(int32_t value) {
    m_screen.items[kItemMute].frame = value < 1 ? 1 : 0;
    Redraw(MovieRedraw::Item, kItemMute);
    m_screen.texts[kTextSystemVolume].text = std::to_wstring(value);
    Redraw(MovieRedraw::Text, kTextSystemVolume);
}

void MovieView::UpdateClock() {
    m_screen.texts[kTextClock].text = player::ClockText(m_actions.LocalTime());
}

} // namespace movie
