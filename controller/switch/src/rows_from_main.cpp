// The switch table's cases for the main menu's requests.
#include "switch/switch_table.h"

#include "common/message_codes.h"

namespace screen_switch {

using launcher::WindowId;

void SwitchTable::MainToNavigation() {
    auto& ops = m_global.Ops();
    if (SdLocked()) {
        ops.Sleep(2500);
        m_global.ShowPopup(kSdLockedFromMain);
        Hide(WindowId::Main);
        SetState(ipc::kScreenPopup);
    } else if (!m_global.TurnOnNavi()) {
        ops.Sleep(2500);
        m_global.ShowPopup(kNaviMissingFromMain);
        Hide(WindowId::Main);
        SetState(ipc::kScreenPopup);
    } else {
        if (m_global.IsDmbUp()) {
            m_global.NaviShowHide();
            Front(WindowId::Navi);
            Hide(WindowId::Dmb);
        } else {
            m_global.TurnOnNavi();
            m_global.NaviShowHide();
            Front(WindowId::Navi);
        }
        Hide(WindowId::Main);
        SetState(ipc::kScreenNavigation);
    }
    m_global.CloseMovie();
}

void SwitchTable::MainToDmb() {
    m_global.m_bBackToDmb = 0;
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(WindowId::Popup);
        Hide(WindowId::Main);
        Hide(WindowId::Navi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
    }
}

void SwitchTable::MainToMovie() {
    auto& ops = m_global.Ops();
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.CloseDMB();
        m_global.ShowPopup(kWarningBeforeMovie);
        ops.Lookup(WindowId::Popup);
        ops.Sleep(100);
        Front(WindowId::Popup);
        ops.SetForeground(WindowId::Popup);
        Hide(WindowId::Main);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
    RefreshMain();
}

void SwitchTable::MainToMusic() {
    PauseMovieIfRunning();
    if (!Runs(WindowId::Music))
        m_global.RunMusic();
    Show(WindowId::Music);
    Front(WindowId::Music);
    Hide(WindowId::Main);
    m_global.CloseMovie();
    m_global.ClosePhoto();
    CloseDmbIfUp();
    RefreshMain();
    SetState(ipc::kScreenMusic);
}

void SwitchTable::MainToPhoto() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    CloseDmbIfUp();
    m_global.TurnOnPhoto();
}

void SwitchTable::MainToSetting() {
    SettingToFront();
    Hide(WindowId::Main);
    Hide(WindowId::Movie);
    Hide(WindowId::Music);
    Hide(WindowId::Photo);
    SetState(ipc::kScreenSettings);
    m_global.m_nSettingReturn = ipc::kScreenMainMenu;
}

void SwitchTable::MainToTelmo() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    CloseDmbIfUp();
    Hide(WindowId::Navi);
    m_global.Ops().SetTelmoAudioSource(true);
    m_global.RunTelmo();
    Hide(WindowId::Main);
    SendClose(WindowId::Movie, ipc::channel::CONTROLLER_2_MOVIE_GUI,
              ipc::channel_code::CLOSE_APPLICATION);
    SendClose(WindowId::Music, ipc::channel::CONTROLLER_2_MUSIC_GUI,
              ipc::channel_code::CLOSE_APPLICATION);
    SendClose(WindowId::Photo, ipc::controller_to_gui::CLOSE_PHOTO_APPLICATION, 0);
    CloseDmbIfUp();
    SetState(ipc::kScreenTelmo);
}

} // namespace screen_switch
