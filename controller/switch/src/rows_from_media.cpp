// The switch table's cases for the movie and music programs' requests.
#include "switch/switch_table.h"

namespace screen_switch {

using launcher::WindowId;

void SwitchTable::MovieToNavigation() {
    // The movie is closed below, so the popups of this case return to the
    // main menu: kinds of the main menu, not of the movie.
    ToNavigation(kSdLockedFromMain, kNaviMissingFromMain, WindowId::Movie, [this] {
        m_global.NaviShowHide();
        m_global.NaviToFront();
        Front(WindowId::Navi);
        Hide(WindowId::Movie);
    });
}

void SwitchTable::MovieToDmb() {
    CloseStaleDmb();
    m_global.PauseMovie();
    if (WarningOn()) {
        m_global.CloseMovie();
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(WindowId::Popup);
        Hide(WindowId::Navi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
    }
}

void SwitchTable::MovieToMain() {
    Show(WindowId::Main);
    Hide(WindowId::Movie);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::MovieToMusic() {
    m_global.StopMovie();
    m_global.RunMusic();
    Front(WindowId::Music);
    m_global.CloseMovie();
    SetState(ipc::kScreenMusic);
}

void SwitchTable::MovieToPhoto() {
    m_global.StopMovie();
    m_global.RunLumipic();
    Front(WindowId::Photo);
    m_global.CloseMovie();
    SetState(ipc::kScreenPhoto);
}

void SwitchTable::MovieToSetting() {
    SettingToFront();
    Hide(WindowId::Movie);
    SetState(ipc::kScreenSettings);
    m_global.m_nSettingReturn = ipc::kScreenMovie;
}

void SwitchTable::MusicToNavigation() {
    ToNavigation(kSdLockedFromMusic, kNaviMissingFromMusic, WindowId::Music, [this] {
        m_global.NaviShowHide();
        m_global.NaviToFront();
        Front(WindowId::Navi);
        Hide(WindowId::Music);
        SetState(ipc::kScreenNavigation);
    });
}

void SwitchTable::MusicToDmb() {
    CloseStaleDmb();
    m_global.PauseMusic();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(WindowId::Popup);
        m_global.Ops().Sleep(100);
        m_global.CloseMusic();
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
        Hide(WindowId::Music);
        SetState(ipc::kScreenDmb);
    }
}

void SwitchTable::MusicToMain() {
    Front(WindowId::Main);
    Hide(WindowId::Music);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::MusicToMovie() {
    m_global.StopMusic();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        m_global.Ops().Sleep(100);
        m_global.CloseMusic();
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::MusicToSetting() {
    SettingToFront();
    Hide(WindowId::Music);
    SetState(ipc::kScreenSettings);
    m_global.m_nSettingReturn = ipc::kScreenMusic;
}

void SwitchTable::MusicToPhoto() {
    m_global.StopMusic();
    m_global.RunLumipic();
    m_global.Ops().Sleep(100);
    m_global.CloseMusic();
    SetState(ipc::kScreenPhoto);
}

} // namespace screen_switch
