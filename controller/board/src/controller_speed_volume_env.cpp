#include "board/controller_speed_volume_env.h"

#include "debug_log.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"

namespace controller {

void ControllerSpeedVolumeEnv::Serialised(const Change& change) {
    const bool ran = m_uiThread.Run([&] {
        int32_t* userVolume = m_wiring.userVolume ? m_wiring.userVolume() : nullptr;
        change(m_wiring.record, userVolume != nullptr ? *userVolume : m_ownUserVolume);
    });
    if (!ran)
        DebugLog("\n\nCONTROLLER___speed volume: the UI thread is gone\n");
}

void ControllerSpeedVolumeEnv::ApplySystemVolume(const ipc::SettingsRecord& record) {
    const int32_t level = record.nSystemVolume;
    if (m_wiring.setVolumeLevel)
        m_wiring.setVolumeLevel(level);
    if (m_messaging.m_hwndQarviGUI != nullptr) {
        const int32_t naviLevel = ipc::navigation_command::NavVolumeLevel(level);
        m_messaging.navigationCommand(ipc::navigation_command::NAV_VOLUME_LEVEL, &naviLevel,
                                      sizeof(naviLevel));
    }
    if (!m_wiring.configStore.Write())
        DebugLog("\n\nCONTROLLER___speed volume: the settings file was not written\n");
    const DWORD code = ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG;
    HWND setting = m_messaging.m_hwndSettingGUI;
    if (setting != nullptr && GetForegroundWindow() == setting)
        m_messaging.copy(PeerWindow::kSetting, code, &record, sizeof(record));
    m_messaging.copyToMediaPrograms(code, &record, sizeof(record));
}

void ControllerSpeedVolumeEnv::ReportState(bool on) {
    m_messaging.post(PeerWindow::kSetting,
                     ipc::controller_to_gui::CONTROLLER_2_SETTING_SPEED_VOLUME, on ? 1 : 0);
}

} // namespace controller
