#include "board/controller_speed_volume_env.h"

#include "services/debug_log.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"

namespace controller {

void ControllerSpeedVolumeEnv::Serialised(const Change& change) {
    const bool ran = m_uiThread.Run([&] {
        int32_t userVolume = m_global.UserVolume();
        change(m_record, userVolume);
        m_global.SetUserVolume(userVolume);
    });
    if (!ran)
        DebugLog("\n\nCONTROLLER___speed volume: the UI thread is gone\n");
}

void ControllerSpeedVolumeEnv::ApplySystemVolume(const ipc::SettingsRecord& record) {
    const int32_t level = record.nSystemVolume;
    m_services.board.SetVolumeLevel(level);
    m_services.messages.SendNaviCommand(ipc::navigation_command::NAV_VOLUME_LEVEL,
                                        ipc::navigation_command::NavVolumeLevel(level));
    m_services.store.Write();
    const uint32_t code = ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG;
    if (m_services.windows.IsForeground(PeerWindow::kSetting))
        m_services.messages.Copy(PeerWindow::kSetting, code, &record, sizeof(record));
    m_services.messages.CopyToMediaPrograms(code, &record, sizeof(record));
}

void ControllerSpeedVolumeEnv::ReportState(bool on) {
    m_services.messages.Post(PeerWindow::kSetting,
                             ipc::controller_to_gui::CONTROLLER_2_SETTING_SPEED_VOLUME, on ? 1 : 0);
}

} // namespace controller
