// The switch table's cases for the AV input, photo, DMB, quick bar and
// upgrade viewer's requests.
#include "switch/switch_table.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"

namespace screen_switch {

using namespace ipc::popup_kind;

namespace c2g = ipc::controller_to_gui;

void SwitchTable::TelmoToMain() {
    m_global.TelmoOff();
    Show(PeerWindow::kMain);
    m_global.CloseTelmo();
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::PhotoToNavigation() {
    ToNavigation(kSdLockedFromPhoto, kNaviMissingFromPhoto, PeerWindow::kPhoto, [this] {
        Front(PeerWindow::kNavi);
        Hide(PeerWindow::kPhoto);
        SetState(ipc::kScreenNavigation);
    });
}

void SwitchTable::PhotoToDmb() {
    CloseStaleDmb();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(PeerWindow::kPopup);
        m_frame.Sleep(100);
        Front(PeerWindow::kPopup);
        m_global.ClosePhoto();
        SetState(ipc::kScreenPopup);
    } else {
        m_frame.Log(
            L"********************************************************************* TurnOnDMB");
        m_global.TurnOnDMB();
    }
}

void SwitchTable::PhotoToMain() {
    Front(PeerWindow::kMain);
    Hide(PeerWindow::kPhoto);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::PhotoToMovie() {
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        m_frame.Sleep(100);
        Front(PeerWindow::kPopup);
        m_global.ClosePhoto();
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::PhotoToMusic() {
    m_global.RunMusic();
    Front(PeerWindow::kMusic);
    m_global.ClosePhoto();
    SetState(ipc::kScreenMusic);
}

void SwitchTable::DmbClose() {
    if (Runs(PeerWindow::kNavi)) {
        if (m_global.Record().nDmbLayout != ipc::kDmbLayoutNormal)
            Hide(PeerWindow::kMain);
        SetState(ipc::kScreenNavigation);
        m_global.NaviShowHide();
        m_global.NaviRedraw();
        m_global.NaviToFront();
    } else {
        Front(PeerWindow::kMain);
        m_windows.PlaceBehind(PeerWindow::kMain, PeerWindow::kDmb);
        SetState(ipc::kScreenMainMenu);
    }
    m_global.CloseDMB();
    m_global.RestartScreenSaverTimer();
}

void SwitchTable::DmbToMain() {
    Front(PeerWindow::kMain);
    Hide(PeerWindow::kDmb);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::DmbToNavigation() {
    if (SdLocked()) {
        m_global.ShowPopup(kSdLockedFromDmb);
        Hide(PeerWindow::kMain);
        SetState(ipc::kScreenPopup);
        m_global.CloseMovie();
        return;
    }
    if (Runs(PeerWindow::kNavi)) {
        m_global.NaviToFront();
        m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
        m_global.Record().nDmbLayout = ipc::kDmbLayoutSplit;
        m_global.TripDmbBeside();
        m_global.NaviDmbOver();
        m_global.NaviRedraw();
        SetState(ipc::kScreenDmb);
    } else if (!m_global.TurnOnNavi()) {
        m_global.ShowPopup(kNaviMissingFromDmb);
        Hide(PeerWindow::kDmb);
    }
    m_global.CloseMovie();
}

void SwitchTable::DmbToMusic() {
    if (m_global.IsNaviRunning())
        m_global.NaviToBack();
    m_global.CloseDMB();
    m_global.RunMusic();
    Front(PeerWindow::kMusic);
    m_windows.SetForeground(PeerWindow::kMusic);
    SetState(ipc::kScreenMusic);
}

void SwitchTable::DmbToMovie() {
    Hide(PeerWindow::kNavi);
    m_global.CloseDMB();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        Front(PeerWindow::kPopup);
        m_windows.SetForeground(PeerWindow::kPopup);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::DmbToPhoto() {
    m_global.RunLumipic();
    m_global.CloseDMB();
    m_windows.SetForeground(PeerWindow::kPhoto);
    Hide(PeerWindow::kNavi);
    SetState(ipc::kScreenPhoto);
}

void SwitchTable::DmbToSetting() {
    SettingToFront();
    Hide(PeerWindow::kDmb);
    SetState(ipc::kScreenSettings);
    m_global.SetSettingReturn(ipc::kScreenDmb);
}

void SwitchTable::QuickToMain() {
    Front(PeerWindow::kMain);
    Hide(PeerWindow::kNavi);
    if (m_global.IsDmbUp())
        Hide(PeerWindow::kDmb);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::QuickToDmb() {
    PauseMovieIfRunning();
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(PeerWindow::kPopup);
        Hide(PeerWindow::kNavi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
    }
}

void SwitchTable::QuickToMusic() {
    PauseMovieIfRunning();
    ShowOrRunMusic();
    Front(PeerWindow::kMusic);
    Hide(PeerWindow::kNavi);
    m_global.CloseMovie();
    m_global.ClosePhoto();
    if (m_global.IsDmbUp()) {
        m_messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_VOLUME_CHANGED, 0);
        m_global.CloseDMB();
    }
    SetState(ipc::kScreenMusic);
}

void SwitchTable::QuickToMovie() {
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.CloseDMB();
        m_global.ShowPopup(kWarningBeforeMovie);
        Front(PeerWindow::kPopup);
        m_windows.SetForeground(PeerWindow::kPopup);
        Hide(PeerWindow::kNavi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::QuickToPhoto() {
    PauseMovieIfRunning();
    PauseMusicIfRunning();
    m_global.RunLumipic();
    m_frame.Sleep(100);
    Front(PeerWindow::kPhoto);
    Hide(PeerWindow::kNavi);
    SetState(ipc::kScreenPhoto);
}

void SwitchTable::UpgradeFailed() {
    m_global.ShowPopup(kUpgradeFailed);
    Front(PeerWindow::kPopup);
    m_global.CloseUpgrade();
}

} // namespace screen_switch
