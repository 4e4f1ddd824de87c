// The switch table's cases for the movie and music programs' requests.
#include "switch/switch_table.h"

#include "common/popup_kinds.h"

namespace screen_switch {

using namespace ipc::popup_kind;

void SwitchTable::MovieToNavigation() {
    // The movie is closed below, so the popups of this case return to the
    // main menu: kinds of the main menu, not of the movie.
    ToNavigation(kSdLockedFromMain, kNaviMissingFromMain, PeerWindow::kMovie, [this] {
        m_global.NaviShowHide();
        m_global.NaviToFront();
        Front(PeerWindow::kNavi);
        Hide(PeerWindow::kMovie);
    });
}

void SwitchTable::MovieToDmb() {
    CloseStaleDmb();
    m_global.PauseMovie();
    if (WarningOn()) {
        m_global.CloseMovie();
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(PeerWindow::kPopup);
        Hide(PeerWindow::kNavi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
    }
}

void SwitchTable::MovieToMain() {
    Show(PeerWindow::kMain);
    Hide(PeerWindow::kMovie);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::MovieToMusic() {
    m_global.StopMovie();
    m_global.RunMusic();
    Front(PeerWindow::kMusic);
    m_global.CloseMovie();
    SetState(ipc::kScreenMusic);
}

void SwitchTable::MovieToPhoto() {
    m_global.StopMovie();
    m_global.RunLumipic();
    Front(PeerWindow::kPhoto);
    m_global.CloseMovie();
    SetState(ipc::kScreenPhoto);
}

void SwitchTable::MovieToSetting() {
    SettingToFront();
    Hide(PeerWindow::kMovie);
    SetState(ipc::kScreenSettings);
    m_global.SetSettingReturn(ipc::kScreenMovie);
}

void SwitchTable::MusicToNavigation() {
    ToNavigation(kSdLockedFromMusic, kNaviMissingFromMusic, PeerWindow::kMusic, [this] {
        m_global.NaviShowHide();
        m_global.NaviToFront();
        Front(PeerWindow::kNavi);
        Hide(PeerWindow::kMusic);
        SetState(ipc::kScreenNavigation);
    });
}

void SwitchTable::MusicToDmb() {
    CloseStaleDmb();
    m_global.PauseMusic();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(PeerWindow::kPopup);
        m_frame.Sleep(100);
        m_global.CloseMusic();
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
        Hide(PeerWindow::kMusic);
        SetState(ipc::kScreenDmb);
    }
}

void SwitchTable::MusicToMain() {
    Front(PeerWindow::kMain);
    Hide(PeerWindow::kMusic);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::MusicToMovie() {
    m_global.StopMusic();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        m_frame.Sleep(100);
        m_global.CloseMusic();
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::MusicToSetting() {
    SettingToFront();
    Hide(PeerWindow::kMusic);
    SetState(ipc::kScreenSettings);
    m_global.SetSettingReturn(ipc::kScreenMusic);
}

void SwitchTable::MusicToPhoto() {
    m_global.StopMusic();
    m_global.RunLumipic();
    m_frame.Sleep(100);
    m_global.CloseMusic();
    SetState(ipc::kScreenPhoto);
}

} // namespace screen_switch
