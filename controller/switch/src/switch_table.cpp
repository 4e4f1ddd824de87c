#include "switch/switch_table.h"

#include "common/message_codes.h"
#include "services/frame_timers.h"

#include <string>

namespace screen_switch {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

struct SwitchTable::Row {
    uint32_t code;
    // The name the case logs; a few cases log a neighbour's name.
    const char* logName;
    void (SwitchTable::*run)();
};

const SwitchTable::Row SwitchTable::kRows[] = {
    {g2c::MAINSCREEN_TO_NAVIGATION, "MAINSCREEN_TO_NAVIGATION", &SwitchTable::MainToNavigation},
    {g2c::MAINSCREEN_TO_DMB, "MAINSCREEN_TO_DMB", &SwitchTable::MainToDmb},
    {g2c::MAINSCREEN_TO_MOVIE, "MAINSCREEN_TO_MOVIE", &SwitchTable::MainToMovie},
    {g2c::MAINSCREEN_TO_MUSIC, "MAINSCREEN_TO_MUSIC", &SwitchTable::MainToMusic},
    {g2c::MAINSCREEN_TO_PHOTO, "MAINSCREEN_TO_PHOTO", &SwitchTable::MainToPhoto},
    {g2c::MAINSCREEN_TO_SETTING, "MAINSCREEN_TO_SETTING", &SwitchTable::MainToSetting},
    {g2c::MAINSCREEN_TO_TELMO, "MAINSCREEN_TO_TELMO", &SwitchTable::MainToTelmo},
    {g2c::MOVIE_TO_NAVIGATION, "MOVIE_TO_NAVIGATION", &SwitchTable::MovieToNavigation},
    {g2c::MOVIE_TO_DMB, "MOVIE_TO_DMB", &SwitchTable::MovieToDmb},
    {g2c::MOVIE_TO_MAINSCREEN, "MOVIE_TO_MAINSCREEN", &SwitchTable::MovieToMain},
    {g2c::MOVIE_TO_MUSIC, "MOVIE_TO_MUSIC", &SwitchTable::MovieToMusic},
    {g2c::MOVIE_TO_PHOTO, "MOVIE_TO_MUSIC", &SwitchTable::MovieToPhoto},
    {g2c::MOVIE_TO_SETTING, "MOVIE_TO_SETTING", &SwitchTable::MovieToSetting},
    {g2c::MUSIC_TO_NAVIGATION, "MUSIC_TO_NAVIGATION", &SwitchTable::MusicToNavigation},
    {g2c::MUSIC_TO_DMB, "MUSIC_TO_DMB", &SwitchTable::MusicToDmb},
    {g2c::MUSIC_TO_MAINSCREEN, "MUSIC_TO_MAINSCREEN", &SwitchTable::MusicToMain},
    {g2c::MUSIC_TO_MOVIE, "MUSIC_TO_MOVIE", &SwitchTable::MusicToMovie},
    {g2c::MUSIC_TO_SETTING, "MUSIC_TO_SETTING", &SwitchTable::MusicToSetting},
    {g2c::MUSIC_TO_PHOTO, "MUSIC_TO_PHOTO", &SwitchTable::MusicToPhoto},
    {g2c::TELMO_TO_MAINSCREEN, "TELMO_TO_MAINSCREEN", &SwitchTable::TelmoToMain},
    {g2c::PHOTO_TO_NAVIGATION, "PHOTO_TO_NAVIGATION", &SwitchTable::PhotoToNavigation},
    {g2c::PHOTO_TO_DMB, "PHOTO_TO_DMB", &SwitchTable::PhotoToDmb},
    {g2c::PHOTO_TO_MAINSCREEN, "PHOTO_TO_MAINSCREEN", &SwitchTable::PhotoToMain},
    {g2c::PHOTO_TO_MOVIE, "PHOTO_TO_MOVIE", &SwitchTable::PhotoToMovie},
    {g2c::PHOTO_TO_MUSIC, "PHOTO_TO_MUSIC", &SwitchTable::PhotoToMusic},
    {g2c::SETTING_TO_NAVIGATION, "SETTING_TO_NAVIGATION", &SwitchTable::SettingToNavigation},
    {g2c::SETTING_TO_PHOTO, "MAINSCREEN_TO_PHOTO", &SwitchTable::SettingToPhoto},
    {g2c::SETTING_TO_DMB, "SETTING_TO_DMB", &SwitchTable::SettingToDmb},
    {g2c::SETTING_BACK_TO_DMB, "SETTING_TO_DMB", &SwitchTable::SettingBackToDmb},
    {g2c::SETTING_TO_MAINSCREEN, "SETTING_TO_MAINSCREEN", &SwitchTable::SettingToMain},
    {g2c::SETTING_TO_MOVIE, "SETTING_TO_MOVIE", &SwitchTable::SettingToMovie},
    {g2c::SETTING_BACK_TO_MOVIE, "SETTING_TO_MOVIE", &SwitchTable::SettingBackToMovie},
    {g2c::SETTING_TO_MUSIC, "SETTING_TO_MUSIC", &SwitchTable::SettingToMusic},
    {g2c::POPUP_TO_MAIN, "POPUP_TO_MAIN", &SwitchTable::PopupToMain},
    {g2c::POPUP_TO_SETTING, "POPUP_TO_SETTING", &SwitchTable::PopupToSetting},
    {g2c::POPUP_TO_MOVIE, "POPUP_TO_MOVIE", &SwitchTable::PopupToMovie},
    {g2c::POPUP_TO_MUSIC, "POPUP_TO_MUSIC", &SwitchTable::PopupToMusic},
    {g2c::POPUP_TO_PHOTO, "POPUP_TO_PHOTO", &SwitchTable::PopupToPhoto},
    {g2c::POPUP_TO_DMB, "POPUP_TO_DMB", &SwitchTable::PopupToDmb},
    {g2c::DMB_GUI_CLOSE, "DMB_GUI_CLOSE", &SwitchTable::DmbClose},
    {g2c::DMB_TO_MAINSCREEN, "DMB_TO_MAINSCREEN", &SwitchTable::DmbToMain},
    {g2c::DMB_TO_NAVIGATION, "DMB_TO_NAVIGATION", &SwitchTable::DmbToNavigation},
    {g2c::DMB_TO_MUSIC, "DMB_TO_MUSIC", &SwitchTable::DmbToMusic},
    {g2c::DMB_TO_MOVIE, "DMB_TO_MOVIE", &SwitchTable::DmbToMovie},
    {g2c::DMB_TO_PHOTO, "DMB_TO_PHOTO", &SwitchTable::DmbToPhoto},
    {g2c::DMB_TO_SETTING, "DMB_TO_SETTING", &SwitchTable::DmbToSetting},
    {g2c::QUICK_MENU_TO_MAINSCREEN, "QUICK_MENU_TO_MAINSCREEN", &SwitchTable::QuickToMain},
    {g2c::QUICK_MENU_TO_DMB, "QUICK_MENU_TO_DMB", &SwitchTable::QuickToDmb},
    {g2c::QUICK_MENU_TO_MUSIC, "QUICK_MENU_TO_MUSIC", &SwitchTable::QuickToMusic},
    {g2c::QUICK_MENU_TO_MOVIE, "QUICK_MENU_TO_MOVIE", &SwitchTable::QuickToMovie},
    {g2c::QUICK_MENU_TO_PHOTO, "QUICK_MENU_TO_DMB", &SwitchTable::QuickToPhoto},
    {g2c::UPGRADE_GUI_FAIL, "UPGRADE_GUI_FAIL", &SwitchTable::UpgradeFailed},
    // Not screen switches, handled in the same step.
    {g2c::LCD_ON_OFF, "LCD_ON_OFF", &SwitchTable::LcdOff},
    {g2c::CHECKING_LCD_STATUS, "CHECKING_LCD_STATUS", &SwitchTable::LogOnly},
    {g2c::GUI_SET_ON_SCREENSAVER, "GUI_SET_ON_SCREENSAVER", &SwitchTable::RestartScreenSaver},
    {g2c::GUI_SET_OFF_SCREENSAVER, "GUI_SET_OFF_SCREENSAVER", &SwitchTable::LogOnly},
    {g2c::GUI_LCD_ON, "GUI_LCD_ON", &SwitchTable::LcdOn},
    {g2c::GUI_LCD_OFF, "GUI_LCD_OFF", &SwitchTable::LcdOff},
    {g2c::GUI_KEY_F7, "GUI_KEY_F7", &SwitchTable::KeyF7},
    {g2c::GUI_KEY_F8, "GUI_KEY_F8", &SwitchTable::KeyF8},
};

const char* SwitchTable::LogName(uint32_t code) {
    for (const Row& row : kRows) {
        if (row.code == code)
            return row.logName;
    }
    return nullptr;
}

bool SwitchTable::Run(uint32_t code, int32_t argument) {
    for (const Row& row : kRows) {
        if (row.code != code)
            continue;
        const std::string name = row.logName;
        m_frame.Log(L"\n\nCONTROLLER___receive " + std::wstring(name.begin(), name.end()));
        (this->*row.run)();
        return true;
    }
    return false;
}

// Shared steps.

bool SwitchTable::SdLocked() const {
    const ipc::SettingsRecord& record = m_global.Record();
    return record.bSdPresent == 1 && record.bSdLocked == 1;
}

bool SwitchTable::WarningOn() const {
    return m_global.Record().bWarnScreen == 1;
}

void SwitchTable::PauseMusicIfRunning() {
    if (Runs(PeerWindow::kMusic))
        m_global.PauseMusic();
}

void SwitchTable::PauseMovieIfRunning() {
    if (Runs(PeerWindow::kMovie))
        m_global.PauseMovie();
}

void SwitchTable::ShowOrRunMusic() {
    if (Runs(PeerWindow::kMusic))
        Show(PeerWindow::kMusic);
    else
        m_global.RunMusic();
}

void SwitchTable::ToNavigation(int32_t locked, int32_t missing, PeerWindow source,
                               const std::function<void()>& started) {
    if (SdLocked()) {
        m_global.ShowPopup(locked);
        Hide(PeerWindow::kMain);
        SetState(ipc::kScreenPopup);
    } else if (m_global.TurnOnNavi()) {
        started();
    } else {
        m_global.ShowPopup(missing);
        Hide(source);
    }
    m_global.CloseMovie();
}

void SwitchTable::CloseDmbIfUp() {
    if (m_global.IsDmbUp())
        m_global.CloseDMB();
}

void SwitchTable::CloseStaleDmb() {
    if (!m_global.IsDmbUp())
        return;
    m_frame.Log(L"\n\n\n\n\n\n ---------------------------------------------- "
                L"g_MessageGlobal.m_hwndDMBGUI != NULL");
    m_global.CloseDMB();
}

void SwitchTable::SettingToFront() {
    m_global.SendRecord(PeerWindow::kSetting,
                        ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    Front(PeerWindow::kSetting);
}

void SwitchTable::RefreshSetting() {
    m_messages.Post(PeerWindow::kSetting, c2g::CONTROLLER_2_SETTING_REFRESH, 0);
}

void SwitchTable::RefreshMain() {
    m_messages.Post(PeerWindow::kMain, c2g::CONTROLLER_2_MAINSCREEN_REFRESH, 0);
}

void SwitchTable::SendClose(PeerWindow id, uint32_t wParam, int32_t lParam) {
    m_global.NoteClosing(id);
    m_messages.Send(id, wParam, lParam);
    m_windows.Forget(id);
}

// Codes of the switch step that are not screen switches.

void SwitchTable::LcdOff() {
    m_board.SetLcdPower(false);
}

void SwitchTable::LcdOn() {
    m_board.SetLcdPower(true);
}

void SwitchTable::LogOnly() {}

void SwitchTable::RestartScreenSaver() {
    m_global.RestartScreenSaverTimer();
}

void SwitchTable::KeyF7() {
    m_frame.SetTimer(controller::TID_REMOTE_KEY_F7, controller::kRemoteKeyDelayMs);
}

void SwitchTable::KeyF8() {
    m_frame.SetTimer(controller::TID_REMOTE_KEY_F8, controller::kRemoteKeyDelayMs);
}

} // namespace screen_switch
