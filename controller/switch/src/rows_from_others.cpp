// The switch table's cases for the AV input, photo, DMB, quick bar and
// upgrade viewer's requests.
#include "switch/switch_table.h"

#include "common/message_codes.h"

namespace screen_switch {

using launcher::WindowId;
namespace c2g = ipc::controller_to_gui;

void SwitchTable::TelmoToMain() {
    m_global.TelmoOff();
    Show(WindowId::Main);
    m_global.Ops().Post(WindowId::Telmo, ipc::channel::CONTROLLER_2_TELMO_GUI,
                        ipc::channel_code::CLOSE_APPLICATION);
    SetState(ipc::kScreenMainMenu);
    m_global.Ops().Forget(WindowId::Telmo);
}

void SwitchTable::PhotoToNavigation() {
    ToNavigation(kSdLockedFromPhoto, kNaviMissingFromPhoto, WindowId::Photo, [this] {
        Front(WindowId::Navi);
        Hide(WindowId::Photo);
        SetState(ipc::kScreenNavigation);
    });
}

void SwitchTable::PhotoToDmb() {
    CloseStaleDmb();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(WindowId::Popup);
        m_global.Ops().Sleep(100);
        Front(WindowId::Popup);
        m_global.ClosePhoto();
        SetState(ipc::kScreenPopup);
    } else {
        m_global.Ops().Log(
            L"********************************************************************* TurnOnDMB");
        m_global.TurnOnDMB();
    }
}

void SwitchTable::PhotoToMain() {
    Front(WindowId::Main);
    Hide(WindowId::Photo);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::PhotoToMovie() {
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        m_global.Ops().Sleep(100);
        Front(WindowId::Popup);
        m_global.ClosePhoto();
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::PhotoToMusic() {
    m_global.RunMusic();
    Front(WindowId::Music);
    m_global.ClosePhoto();
    SetState(ipc::kScreenMusic);
}

void SwitchTable::DmbClose() {
    if (Runs(WindowId::Navi)) {
        if (m_global.Record().nDmbLayout != ipc::kDmbLayoutNormal)
            Hide(WindowId::Main);
        SetState(ipc::kScreenNavigation);
        m_global.NaviShowHide();
        m_global.NaviRedraw();
        m_global.NaviToFront();
    } else {
        Front(WindowId::Main);
        m_global.Ops().PlaceBehind(WindowId::Main, WindowId::Dmb);
        SetState(ipc::kScreenMainMenu);
    }
    m_global.CloseDMB();
    m_global.RestartScreenSaverTimer();
}

void SwitchTable::DmbToMain() {
    Front(WindowId::Main);
    Hide(WindowId::Dmb);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::DmbToNavigation() {
    auto& ops = m_global.Ops();
    if (SdLocked()) {
        m_global.ShowPopup(kSdLockedFromDmb);
        Hide(WindowId::Main);
        SetState(ipc::kScreenPopup);
        m_global.CloseMovie();
        return;
    }
    if (Runs(WindowId::Navi)) {
        m_global.NaviToFront();
        ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
        ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
        m_global.Record().nDmbLayout = ipc::kDmbLayoutSplit;
        m_global.TripDmbBeside();
        m_global.NaviDmbOver();
        m_global.NaviRedraw();
        SetState(ipc::kScreenDmb);
    } else if (!m_global.TurnOnNavi()) {
        m_global.ShowPopup(kNaviMissingFromDmb);
        Hide(WindowId::Dmb);
    }
    m_global.CloseMovie();
}

void SwitchTable::DmbToMusic() {
    if (m_global.IsNaviRunning())
        m_global.NaviToBack();
    m_global.CloseDMB();
    m_global.RunMusic();
    Front(WindowId::Music);
    m_global.Ops().SetForeground(WindowId::Music);
    SetState(ipc::kScreenMusic);
}

void SwitchTable::DmbToMovie() {
    Hide(WindowId::Navi);
    m_global.CloseDMB();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        Front(WindowId::Popup);
        m_global.Ops().SetForeground(WindowId::Popup);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::DmbToPhoto() {
    m_global.RunLumipic();
    m_global.CloseDMB();
    m_global.Ops().SetForeground(WindowId::Photo);
    Hide(WindowId::Navi);
    SetState(ipc::kScreenPhoto);
}

void SwitchTable::DmbToSetting() {
    SettingToFront();
    Hide(WindowId::Dmb);
    SetState(ipc::kScreenSettings);
    m_global.m_nSettingReturn = ipc::kScreenDmb;
}

void SwitchTable::QuickToMain() {
    Front(WindowId::Main);
    Hide(WindowId::Navi);
    if (m_global.IsDmbUp())
        Hide(WindowId::Dmb);
    SetState(ipc::kScreenMainMenu);
}

void SwitchTable::QuickToDmb() {
    PauseMovieIfRunning();
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(WindowId::Popup);
        Hide(WindowId::Navi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnDMB();
    }
}

void SwitchTable::QuickToMusic() {
    PauseMovieIfRunning();
    ShowOrRunMusic();
    Front(WindowId::Music);
    Hide(WindowId::Navi);
    m_global.CloseMovie();
    m_global.ClosePhoto();
    if (m_global.IsDmbUp()) {
        m_global.Ops().Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_VOLUME_CHANGED, 0);
        m_global.CloseDMB();
    }
    SetState(ipc::kScreenMusic);
}

void SwitchTable::QuickToMovie() {
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.CloseDMB();
        m_global.ShowPopup(kWarningBeforeMovie);
        Front(WindowId::Popup);
        m_global.Ops().SetForeground(WindowId::Popup);
        Hide(WindowId::Navi);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
    }
}

void SwitchTable::QuickToPhoto() {
    PauseMovieIfRunning();
    PauseMusicIfRunning();
    m_global.RunLumipic();
    m_global.Ops().Sleep(100);
    Front(WindowId::Photo);
    Hide(WindowId::Navi);
    SetState(ipc::kScreenPhoto);
}

void SwitchTable::UpgradeFailed() {
    m_global.ShowPopup(kUpgradeFailed);
    Front(WindowId::Popup);
    m_global.CloseUpgrade();
}

} // namespace screen_switch
