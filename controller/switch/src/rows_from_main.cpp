// The switch table's cases for the main menu's requests.
#include "switch/switch_table.h"

#include "board/board_tables.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"

namespace screen_switch {

using namespace ipc::popup_kind;

void SwitchTable::MainToNavigation() {
    if (SdLocked()) {
        m_frame.Sleep(2500);
        m_global.ShowPopup(kSdLockedFromMain);
        Hide(PeerWindow::kMain);
        SetState(ipc::kScreenPopup);
    } else if (!m_global.TurnOnNavi()) {
        m_frame.Sleep(2500);
        m_global.ShowPopup(kNaviMissingFromMain);
        Hide(PeerWindow::kMain);
        SetState(ipc::kScreenPopup);
    } else {
        if (m_global.IsDmbUp()) {
            m_global.NaviShowHide();
            Front(PeerWindow::kNavi);
            Hide(PeerWindow::kDmb);
        } else {
            m_global.TurnOnNavi();
            m_global.NaviShowHide();
            Front(PeerWindow::kNavi);
        }
        Hide(PeerWindow::kMain);
        SetState(ipc::kScreenNavigation);
    }
    m_global.CloseMovie();
}

void SwitchTable::MainToDmb() {
    m_global.ForgetBackToDmb();
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(PeerWindow::kPopup);
        Hide(PeerWindow::kMain);
        Hide(PeerWindow::kNavi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
    }
}

void SwitchTable::MainToMovie() {
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.CloseDMB();
        m_global.ShowPopup(kWarningBeforeMovie);
        m_windows.Lookup(PeerWindow::kPopup);
        m_frame.Sleep(100);
        Front(PeerWindow::kPopup);
        m_windows.SetForeground(PeerWindow::kPopup);
        Hide(PeerWindow::kMain);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
    RefreshMain();
}

void SwitchTable::MainToMusic() {
    PauseMovieIfRunning();
    if (!Runs(PeerWindow::kMusic))
        m_global.RunMusic();
    Show(PeerWindow::kMusic);
    Front(PeerWindow::kMusic);
    Hide(PeerWindow::kMain);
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
    Hide(PeerWindow::kMain);
    Hide(PeerWindow::kMovie);
    Hide(PeerWindow::kMusic);
    Hide(PeerWindow::kPhoto);
    SetState(ipc::kScreenSettings);
    m_global.SetSettingReturn(ipc::kScreenMainMenu);
}

void SwitchTable::MainToTelmo() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    CloseDmbIfUp();
    Hide(PeerWindow::kNavi);
    m_board.SetAudioSource(controller::TelmoAudioSource(m_global.Record(), true));
    m_global.RunTelmo();
    Hide(PeerWindow::kMain);
    SendClose(PeerWindow::kMovie, ipc::channel::CONTROLLER_2_MOVIE_GUI,
              ipc::channel_code::CLOSE_APPLICATION);
    SendClose(PeerWindow::kMusic, ipc::channel::CONTROLLER_2_MUSIC_GUI,
              ipc::channel_code::CLOSE_APPLICATION);
    SendClose(PeerWindow::kPhoto, ipc::controller_to_gui::CLOSE_PHOTO_APPLICATION, 0);
    CloseDmbIfUp();
    SetState(ipc::kScreenTelmo);
}

} // namespace screen_switch
