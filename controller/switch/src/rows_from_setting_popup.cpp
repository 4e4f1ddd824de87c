// The switch table's cases for the settings program's requests, the
// returns after the settings program closes, and the popup's answers.
#include "switch/switch_table.h"

#include "common/message_codes.h"

namespace screen_switch {

using launcher::WindowId;
namespace c2g = ipc::controller_to_gui;

void SwitchTable::SettingToNavigation() {
    ToNavigation(kSdLockedFromSetting, kNaviMissingFromSetting, WindowId::Setting, [this] {
        m_global.NaviShowHide();
        m_global.NaviRedraw();
        m_global.Ops().Sleep(500);
        Front(WindowId::Navi);
        Hide(WindowId::Setting);
        RefreshSetting();
    });
}

void SwitchTable::SettingToPhoto() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    m_global.TurnOnPhoto();
}

void SwitchTable::SettingToDmb() {
    auto& ops = m_global.Ops();
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    int32_t newState = ipc::kScreenDmb;
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(WindowId::Popup);
        ops.Sleep(100);
        newState = ipc::kScreenPopup;
    } else {
        const bool naviRuns = Runs(WindowId::Navi);
        if (naviRuns) {
            m_global.NaviShowHide();
            m_global.NaviToFront();
            Front(WindowId::Navi);
            ops.SetForeground(WindowId::Navi);
        }
        if (m_global.IsDmbUp()) {
            Hide(WindowId::Main);
            ops.SendRecord(WindowId::Dmb, ipc::copydata_to_gui::CONTROLLER_2_DMB_GUI_SETUP);
            if (naviRuns) {
                ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT, 0);
                Front(WindowId::Dmb);
                ops.Send(WindowId::Dmb, c2g::CONTROLLER_2_DMB_PLACE_WINDOW, 0);
                Hide(WindowId::Main);
                m_global.Record().nDmbLayout = ipc::kDmbLayoutSplit;
                m_global.TripDmbBeside();
                SetState(ipc::kScreenDmb);
                m_global.NaviDmbOver();
            } else {
                Show(WindowId::Dmb);
            }
        } else {
            m_global.TurnOnDMB();
        }
    }
    Hide(WindowId::Setting);
    SetState(newState);
    RefreshSetting();
}

void SwitchTable::SettingBackToDmb() {
    PauseMusicIfRunning();
    PauseMovieIfRunning();
    if (WarningOn() && !m_global.IsDmbUp()) {
        m_global.ShowPopup(kWarningBeforeDmb);
        Front(WindowId::Popup);
        m_global.Ops().Sleep(100);
        Hide(WindowId::Setting);
        SetState(ipc::kScreenPopup);
    } else {
        if (m_global.IsDmbUp())
            Show(WindowId::Dmb);
        else
            m_global.TurnOnDMB();
        Hide(WindowId::Setting);
        SetState(ipc::kScreenDmb);
    }
    RefreshSetting();
}

void SwitchTable::SettingToMain() {
    Show(WindowId::Main);
    Hide(WindowId::Setting);
    SetState(ipc::kScreenMainMenu);
    RefreshSetting();
    m_global.RestartScreenSaverTimer();
}

void SwitchTable::SettingToMovie() {
    PauseMusicIfRunning();
    if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        Hide(WindowId::Setting);
        SetState(ipc::kScreenPopup);
    } else {
        if (Runs(WindowId::Movie))
            Show(WindowId::Movie);
        else
            m_global.TurnOnMovie();
        Hide(WindowId::Setting);
        SetState(ipc::kScreenMovie);
    }
    RefreshSetting();
}

void SwitchTable::SettingBackToMovie() {
    PauseMusicIfRunning();
    if (Runs(WindowId::Movie)) {
        Show(WindowId::Movie);
        Hide(WindowId::Setting);
        SetState(ipc::kScreenMovie);
    } else if (WarningOn()) {
        m_global.ShowPopup(kWarningBeforeMovie);
        Hide(WindowId::Setting);
        SetState(ipc::kScreenPopup);
    } else {
        m_global.TurnOnMovie();
        Hide(WindowId::Setting);
        SetState(ipc::kScreenMovie);
    }
    RefreshSetting();
}

void SwitchTable::SettingToMusic() {
    PauseMovieIfRunning();
    ShowOrRunMusic();
    Front(WindowId::Music);
    Hide(WindowId::Setting);
    m_global.CloseMovie();
    m_global.ClosePhoto();
    if (m_global.IsDmbUp()) {
        if (Runs(WindowId::Navi)) {
            m_global.NaviShowHide();
            m_global.NaviToFront();
        }
        m_global.CloseDMB();
    }
    RefreshSetting();
    SetState(ipc::kScreenMusic);
}

void SwitchTable::PopupBackTo(WindowId id, int32_t screen) {
    Show(id);
    m_global.PopupBack();
    SetState(screen);
}

void SwitchTable::PopupToMain() {
    PopupBackTo(WindowId::Main, ipc::kScreenMainMenu);
}

void SwitchTable::PopupToSetting() {
    m_global.Ops().SendRecord(WindowId::Setting,
                              ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    PopupBackTo(WindowId::Setting, ipc::kScreenSettings);
}

void SwitchTable::PopupToMovie() {
    PopupBackTo(WindowId::Movie, ipc::kScreenMovie);
}

void SwitchTable::PopupToMusic() {
    PopupBackTo(WindowId::Music, ipc::kScreenMusic);
}

void SwitchTable::PopupToPhoto() {
    PopupBackTo(WindowId::Photo, ipc::kScreenPhoto);
}

void SwitchTable::PopupToDmb() {
    PopupBackTo(WindowId::Dmb, ipc::kScreenDmb);
}

} // namespace screen_switch
