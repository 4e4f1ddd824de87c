// The settings module's code table, the common steps of its handlers and
// the codes that only store a setting or start something.
#include "setting/setting_controller.h"

#include "setting/setting_values.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"

namespace setting {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace copy = ipc::copydata_to_gui;

struct SettingController::Entry {
    ipc::Code code;
    // The line logged first; most codes log their name.
    const char* log;
    void (SettingController::*handler)(int32_t argument);
};

#define RECEIVE "\n\nCONTROLLER___receive "

const SettingController::Entry SettingController::kTable[] = {
    {g2c::SETTING_INCREASE_SYSTEMVOLUME, RECEIVE "SETTING_INCREASE_SYSTEMVOLUME",
     &SettingController::OnIncreaseVolume},
    {g2c::SETTING_DEINCREASE_SYSTEMVOLUME, RECEIVE "SETTING_DEINCREASE_SYSTEMVOLUME",
     &SettingController::OnDecreaseVolume},
    {g2c::SET_GUI_INIT, RECEIVE "SET_GUI_INIT", &SettingController::OnSettingInit},
    {g2c::SET_GUI_CONFIG, RECEIVE "SET_GUI_CONFIG", &SettingController::OnSettingConfig},
    {g2c::GUI_STARTMENU, RECEIVE "GUI_STARTMENU", &SettingController::OnStartMenu},
    {g2c::GUI_WARNSCREEN, RECEIVE "GUI_WARNSCREEN", &SettingController::OnWarnScreen},
    {g2c::GUI_SCRSAVER, RECEIVE "GUI_SCRSAVER", &SettingController::OnScreenSaver},
    {g2c::GUI_REVGUIDE, "\nCONTROLLER___receive GUI_REVGUIDE", &SettingController::OnRevguide},
    {g2c::GUI_BRIGHT_SYS_INC, RECEIVE "GUI_BRIGHT_SYS_INC", &SettingController::OnBrightSysInc},
    {g2c::GUI_BRIGHT_SYS_DEC, RECEIVE "GUI_BRIGHT_SYS_DEC", &SettingController::OnBrightSysDec},
    {g2c::SET_GUI_BRIGHT_MODE, RECEIVE "SET_GUI_BRIGHT_MODE", &SettingController::OnBrightMode},
    {g2c::SET_GUI_AMHOUR_DEC, RECEIVE "SET_GUI_AMHOUR_DEC", &SettingController::OnAmHourDec},
    {g2c::SET_GUI_AMHOUR_INC, RECEIVE "SET_GUI_AMHOUR_INC", &SettingController::OnAmHourInc},
    {g2c::SET_GUI_PMHOUR_DEC, RECEIVE "SET_GUI_PMHOUR_DEC", &SettingController::OnPmHourDec},
    {g2c::SET_GUI_PMHOUR_INC, RECEIVE "SET_GUI_PMHOUR_INC", &SettingController::OnPmHourInc},
    {g2c::SET_GUI_DAYBRIGHT_INC, RECEIVE "SET_GUI_DAYBRIGHT_INC",
     &SettingController::OnDayBrightInc},
    {g2c::SET_GUI_DAYBRIGHT_DEC, RECEIVE "SET_GUI_DAYBRIGHT_DEC",
     &SettingController::OnDayBrightDec},
    {g2c::SET_GUI_NIGHTBRIGHT_INC, RECEIVE "SET_GUI_NIGHTBRIGHT_INC",
     &SettingController::OnNightBrightInc},
    {g2c::SET_GUI_NIGHTBRIGHT_DEC, RECEIVE "SET_GUI_NIGHTBRIGHT_DEC",
     &SettingController::OnNightBrightDec},
    {g2c::SET_GUI_MULTISOUND_MODE, RECEIVE "SET_GUI_MULTISOUND_MODE",
     &SettingController::OnMultiSound},
    {g2c::SET_GUI_FMT_MODE, RECEIVE "SET_GUI_FMT_MODE", &SettingController::OnFmtMode},
    {g2c::SET_GUI_FMT_FREQ, RECEIVE "SET_GUI_FMT_FREQ", &SettingController::OnFmtFrequency},
    {g2c::SET_GUI_FMTSOUND_MODE, RECEIVE "SET_GUI_FMTSOUND_MODE",
     &SettingController::OnFmtSoundMode},
    {g2c::SET_GUI_SD_USAGE, RECEIVE "SET_GUI_SD_USAGE", &SettingController::OnSdUsage},
    {g2c::SET_GUI_POPUP_7, RECEIVE "SET_GUI_POPUP_7", &SettingController::OnUpgradeQuestion},
    {g2c::SET_GUI_RESET_SCREEN, RECEIVE "SET_GUI_RESET_SCREEN", &SettingController::OnResetScreen},
    {g2c::SET_GUI_RESET_BRIGHTNESS, RECEIVE "SET_GUI_RESET_BRIGHTNESS",
     &SettingController::OnResetBrightness},
    {g2c::SET_GUI_RESET_SOUND, RECEIVE "SET_GUI_RESET_SOUND", &SettingController::OnResetSound},
    {g2c::SET_GUI_RESET_ALL, RECEIVE "SET_GUI_RESET_ALL", &SettingController::OnResetAll},
    {g2c::SET_GUI_BRIGHT_SYS_LEVEL, RECEIVE "SET_GUI_BRIGHT_SYS_LEVEL",
     &SettingController::OnBrightSysLevel},
    {g2c::SET_GUI_DAYBRIGHT_LEVEL, RECEIVE "SET_GUI_DAYBRIGHT_LEVEL",
     &SettingController::OnDayBrightLevel},
    {g2c::SET_GUI_NIGHTBRIGHT_LEVEL, RECEIVE "SET_GUI_NIGHTBRIGHT_LEVEL",
     &SettingController::OnNightBrightLevel},
    {g2c::SET_GUI_SYSTEMVOLUME_LEVEL, RECEIVE "SET_GUI_SYSTEMVOLUME_LEVEL",
     &SettingController::OnSystemVolumeLevel},
    {g2c::SET_GUI_FACTORY_MODE, RECEIVE "SET_GUI_FACTORY_MODE", &SettingController::OnFactoryMode},
    {g2c::SET_GUI_CLOSE, "\n\nCONTROLLER received SET_GUI_CLOSE\n\n", &SettingController::OnClose},
    // The settings program's touch calibration logs the parking lines' text.
    {g2c::SET_GUI_CALIBRATE_TOUCH, "\nCONTROLLER___receive GUI_REVGUIDE",
     &SettingController::OnCalibrateTouch},
    {g2c::SET_GUI_SPEED_VOLUME, RECEIVE "SET_GUI_SPEED_VOLUME", &SettingController::OnSpeedVolume},
    {g2c::SET_GUI_TRIP_MODE, RECEIVE "SET_GUI_TRIP_MODE", &SettingController::OnTripMode},
    {g2c::SET_GUI_TRIP_MENU, RECEIVE "SET_GUI_TRIP_MENU", &SettingController::OnTripMenu},
};

#undef RECEIVE

void SettingController::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_guiToController == 0 || message != m_guiToController)
        return;
    OnCode(static_cast<ipc::Code>(wParam), static_cast<int32_t>(lParam));
}

void SettingController::OnCode(ipc::Code code, int32_t argument) {
    for (const Entry& entry : kTable) {
        if (entry.code == code) {
            controller::DebugLog("%s", entry.log);
            (this->*entry.handler)(argument);
            return;
        }
    }
}

// Common steps.

void SettingController::Answer(ipc::Code code, int32_t value) {
    m_services.messages.Post(PeerWindow::kSetting, code, value);
}

void SettingController::Write() {
    m_services.store.Write();
}

void SettingController::SendRecord(PeerWindow window) {
    m_global.SendRecord(window, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
}

void SettingController::SendRecordToAll() {
    m_services.messages.CopyToAll(copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, &m_record,
                                  sizeof m_record);
}

void SettingController::SendRecordToMediaPrograms() {
    m_services.messages.CopyToMediaPrograms(copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, &m_record,
                                            sizeof m_record);
}

void SettingController::TellNavigationVolume() {
    if (m_global.IsRunning(PeerWindow::kNavi))
        m_global.SetNaviVolumeLevel(m_record.nSystemVolume);
}

bool SettingController::FindDmbWindow() {
    return m_global.IsDmbUp() && m_services.windows.Lookup(PeerWindow::kDmb);
}

void SettingController::KeepUserVolume() {
    m_global.SetUserVolume(m_record.nSystemVolume);
}

// The settings program and the record.

void SettingController::OnSettingInit(int32_t) {
    // The window is looked up by its title, not taken from the argument,
    // which any program could send.
    m_services.windows.Lookup(PeerWindow::kSetting);
    m_services.frame.Sleep(kSettingInitWaitMs);
    SendRecordToAll();
}

void SettingController::OnSettingConfig(int32_t) {}

void SettingController::OnStartMenu(int32_t argument) {
    static const char* const kLogs[] = {
        "\n\nCONTROLLER___receive GUI_START_MAINMENU",
        "\n\nCONTROLLER___receive GUI_START_NAVIGATION",
        "\n\nCONTROLLER___receive GUI_START_DMB",
        "\n\nCONTROLLER___receive GUI_START_MP3",
    };
    if (const auto start = SettingArgument(g2c::GUI_STARTMENU, argument)) {
        controller::DebugLog("%s", kLogs[*start]);
        m_record.nStartMenu = *start;
    }
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_STARTMENU, m_record.nStartMenu);
}

void SettingController::OnWarnScreen(int32_t argument) {
    m_record.bWarnScreen = static_cast<uint8_t>(*SettingArgument(g2c::GUI_WARNSCREEN, argument));
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_WARNSCREEN, m_record.bWarnScreen);
}

void SettingController::OnScreenSaver(int32_t argument) {
    m_record.bScreenSaver = *SettingArgument(g2c::GUI_SCRSAVER, argument);
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_SCRSAVER, m_record.bScreenSaver);
}

void SettingController::OnRevguide(int32_t argument) {
    m_record.bRevguideOn = static_cast<uint8_t>(*SettingArgument(g2c::GUI_REVGUIDE, argument));
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_REVGUIDE, m_record.bRevguideOn);
}

void SettingController::OnSdUsage(int32_t) {
    // The record is not changed.
    Answer(c2g::CONTROLLER_2_SETTING_SD_USAGE, m_services.storage.SdUsedPercent());
}

void SettingController::OnUpgradeQuestion(int32_t) {
    m_global.ShowPopup(ipc::popup_kind::kUpgradeFromSetting);
    m_global.HideWnd(PeerWindow::kSetting);
    if (m_upgradeOrigin)
        m_upgradeOrigin(1);
}

void SettingController::OnResetAll(int32_t) {
    // The question; its answer does the reset.
    m_global.ShowPopup(ipc::popup_kind::kResetQuestion);
    m_global.BringToFront(PeerWindow::kPopup);
    m_global.HideWnd(PeerWindow::kSetting);
    m_global.SetState(ipc::kScreenPopup);
}

void SettingController::OnClose(int32_t) {
    switch (m_global.SettingReturn()) {
    case ipc::kScreenMainMenu:
        m_services.frame.PostToSelf(g2c::SETTING_TO_MAINSCREEN, 0);
        break;
    case ipc::kScreenMovie:
        m_services.frame.PostToSelf(g2c::SETTING_BACK_TO_MOVIE, 0);
        break;
    case ipc::kScreenMusic:
        m_services.frame.PostToSelf(g2c::SETTING_TO_MUSIC, 0);
        break;
    case ipc::kScreenDmb:
        m_global.NoteBackToDmb();
        m_services.frame.PostToSelf(g2c::SETTING_BACK_TO_DMB, 0);
        break;
    default:
        break;
    }
}

void SettingController::OnCalibrateTouch(int32_t) {
    m_services.board.CalibrateTouch();
}

void SettingController::OnSpeedVolume(int32_t) {
    // Each switch sets bSpeedVolume and tells the settings program.
    if (m_record.bSpeedVolume == 1)
        m_services.speedVolume.Stop();
    else
        m_services.speedVolume.Start();
    Write();
}

void SettingController::OnTripMode(int32_t argument) {
    if (*SettingArgument(g2c::SET_GUI_TRIP_MODE, argument) == 1) {
        m_record.bTripOn = 1;
        m_global.StartTrip();
    } else {
        m_record.bTripOn = 0;
        m_global.KillTrip();
    }
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_TRIP_MODE, m_record.bTripOn);
}

void SettingController::OnTripMenu(int32_t) {
    m_global.ShowTripMenu(true);
}

} // namespace setting
