// The switch table's cases for the settings program's requests, the
// returns after the settings program closes, and the popup's answers.
#include "switch/switch_table.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"

namespace screen_switch {

using namespace ipc::popup_kind;

namespace c2g = ipc::controller_to_gui;

void SwitchTable::SettingToNavigation() {
    ToNavigation(kSdLockedFromSetting, kNaviMissingFromSetting, PeerWindow::kSetting, [this] {
        m_global.NaviShowHide();
        m_global.NaviRedraw();
        m_frame.Sleep(500);
        Front(PeerWindow::kNavi);
        Hide(PeerWindow::kSetting);
        RefreshSetting();
    });
}

void SwitchTable::SettingToPhoto() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    m_global.TurnOnPhoto();
}

void SwitchTable::SettingToDmb() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    int32_t newState = ipc::kScreenDmb;
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(PeerWindow::kPopup);
        m_frame.Sleep(100);
        newState = ipc::kScreenPopup;
    } else {
        const bool naviRuns = Runs(PeerWindow::kNavi);
        if (naviRuns) {
            m_global.NaviShowHide();
            m_global.NaviToFront();
            Front(PeerWindow::kNavi);
            m_windows.SetForeground(PeerWindow::kNavi);
        }
        if (m_global.IsDmbUp()) {
            Hide(PeerWindow::kMain);
            m_global.SendRecord(PeerWindow::kDmb, ipc::copydata_to_gui::CONTROLLER_2_DMB_GUI_SETUP);
            if (naviRuns) {
                m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
                Front(PeerWindow::kDmb);
                m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
                Hide(PeerWindow::kMain);
                m_global.Record().nDmbLayout = ipc::kDmbLayoutSplit;
                m_global.TripDmbBeside();
                SetState(ipc::kScreenDmb);
                m_global.NaviDmbOver();
            } else {
                Show(PeerWindow::kDmb);
            }
        } else {
            m_global.TurnOnDMB();
        }
    }
    Hide(PeerWindow::kSetting);
    SetState(newState);
    RefreshSetting();
}

void SwitchTable::SettingBackToDmb() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    if (WarningOn() && !m_global.IsDmbUp()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(PeerWindow::kPopup);
        m_frame.Sleep(100);
        Hide(PeerWindow::kSetting);
        SetState(ipc::kScreenPopup);
    } else {
        if (m_global.IsDmbUp())
            Show(PeerWindow::kDmb);
        else
            m_global.TurnOnDMB();
        Hide(PeerWindow::kSetting);
        SetState(ipc::kScreenDmb);
    }
    RefreshSetting();
}

void SwitchTable::SettingToMain() {
    Show(PeerWindow::kMain);
    Hide(PeerWindow::kSetting);
    SetState(ipc::kScreenMainMenu);
    RefreshSetting();
    m_global.RestartScreenSaverTimer();
}

void SwitchTable::SettingToMovie() {
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        Hide(PeerWindow::kSetting);
        SetState(ipc::kScreenPopup);
    } else {
        if (Runs(PeerWindow::kMovie))
            Show(PeerWindow::kMovie);
        else
            m_global.TurnOnMovie();
        Hide(PeerWindow::kSetting);
        SetState(ipc::kScreenMovie);
    }
    RefreshSetting();
}

void SwitchTable::SettingBackToMovie() {
    PauseMusicIfRunning();
    if (Runs(PeerWindow::kMovie)) {
        Show(PeerWindow::kMovie);
        Hide(PeerWindow::kSetting);
        SetState(ipc::kScreenMovie);
    } else if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        Hide(PeerWindow::kSetting);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
        Hide(PeerWindow::kSetting);
        SetState(ipc::kScreenMovie);
    }
    RefreshSetting();
}

void SwitchTable::SettingToMusic() {
    PauseMovieIfRunning();
    ShowOrRunMusic();
    Front(PeerWindow::kMusic);
    Hide(PeerWindow::kSetting);
    m_global.CloseMovie();
    m_global.ClosePhoto();
    if (m_global.IsDmbUp()) {
        if (Runs(PeerWindow::kNavi)) {
            m_global.NaviShowHide();
            m_global.NaviToFront();
        }
        m_global.CloseDMB();
    }
    RefreshSetting();
    SetState(ipc::kScreenMusic);
}

void SwitchTable::PopupBackTo(PeerWindow id, int32_t screen) {
    Show(id);
    m_global.PopupBack();
    SetState(screen);
}

void SwitchTable::PopupToMain() {
    PopupBackTo(PeerWindow::kMain, ipc::kScreenMainMenu);
}

void SwitchTable::PopupToSetting() {
    m_global.SendRecord(PeerWindow::kSetting,
                        ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    PopupBackTo(PeerWindow::kSetting, ipc::kScreenSettings);
}

void SwitchTable::PopupToMovie() {
    PopupBackTo(PeerWindow::kMovie, ipc::kScreenMovie);
}

void SwitchTable::PopupToMusic() {
    PopupBackTo(PeerWindow::kMusic, ipc::kScreenMusic);
}

void SwitchTable::PopupToPhoto() {
    PopupBackTo(PeerWindow::kPhoto, ipc::kScreenPhoto);
}

void SwitchTable::PopupToDmb() {
    PopupBackTo(PeerWindow::kDmb, ipc::kScreenDmb);
}

} // namespace screen_switch
