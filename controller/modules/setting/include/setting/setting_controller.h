// `SettingController`: the controller's settings module. It serves the
// settings program from elsewhere ("SETTING_WINDOW"): each of that
// program's codes changes the settings record, applies the change (board,
// wave-out volume, backlight, FM transmitter, the media volume, the other
// programs), writes the record and answers the settings program with the
// new value. It owns the brightness rule, the volume steps, the resets of
// the record's groups and of the players' volumes, the factory reset and
// the factory mode, and switches the speed-dependent volume.
//
// The remote keys, the rear camera, the popup module and the trip link use
// its volume steps, brightness steps, brightness rule and factory reset.
#pragma once

#include "setting/player_settings_files.h"

#include "board/board_control.h"
#include "board/speed_volume.h"
#include "board/storage_probe.h"
#include "frame/controller_module.h"
#include "launcher/global.h"
#include "services/clock.h"
#include "services/files.h"
#include "services/frame.h"
#include "services/media_volume.h"
#include "services/messages.h"
#include "services/record_store.h"
#include "services/windows.h"

#include "common/message_codes.h"
#include "common/settings_record.h"

#include <cstdint>
#include <functional>

namespace setting {

using controller::PeerWindow;

// What the settings module acts on beside the launcher.
struct SettingServices {
    controller::Windows& windows;
    controller::Messages& messages;
    controller::Frame& frame;
    controller::BoardControl& board;
    controller::RecordStore& store;
    controller::Clock& clock;
    // The SD card's usage.
    controller::StoragePresence& storage;
    // The players' settings files for the sound reset, and the files the
    // factory reset deletes.
    PlayerSettingsFiles& playerFiles;
    controller::Files& files;
    // The navigation link's media volume policy.
    controller::MediaVolumePolicy& mediaVolume;
    controller::SpeedVolumeSwitch& speedVolume;
};

class SettingController : public controller::ControllerModule {
  public:
    // The settings program is given this long to take the record after it
    // said it is up.
    static constexpr uint32_t kSettingInitWaitMs = 1000;
    // How long the factory reset waits for a program it closed to end
    // before it deletes that program's files all the same.
    static constexpr uint32_t kProgramEndLimitMs = 3000;
    // The system volume the sound and factory resets set.
    static constexpr int32_t kResetVolume = 8;

    SettingController(ipc::SettingsRecord& record, launcher::Global& global,
                      const SettingServices& services)
        : m_record(record), m_global(global), m_services(services) {}

    // The id of "GUI_TO_CONTROLLER_MSG"; no other message is looked at.
    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }
    // Where the popup module keeps which screen opened the upgrade
    // question (1 the settings program).
    void SetUpgradeOrigin(std::function<void(int32_t origin)> origin) {
        m_upgradeOrigin = std::move(origin);
    }
    // Closes the GPS port, for the factory mode.
    void SetGpsClose(std::function<void()> close) { m_closeGps = std::move(close); }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // One code of the settings program with its argument.
    void OnCode(ipc::Code code, int32_t argument);

    // The system volume one level up (at most 10): wave-out volume, the
    // user volume, the record written, CONTROLLER_2_SETTING_VOLUME to the
    // settings program.
    void VolumeUp();
    // One level down; at level 0 the unit is muted instead and the level
    // stays. No answer.
    void VolumeDown();
    // The backlight as the settings ask for it at this hour.
    void ApplyBrightnessRule();
    // The remote's brightness keys: one step of the manual level, or in
    // automatic mode of the current period's level (day or night), sent to
    // the board, written and told to the settings program.
    void StepBrightness(bool up);
    // The confirmed reset of all settings: every group but the photo
    // group, the volume, the FM transmitter, the audio path; the players
    // and the DMB program closed and their files deleted, the navigation
    // closed, the user folder on the SD card deleted.
    void FactoryReset();

  private:
    struct Entry;
    static const Entry kTable[];

    // Answer `code` with a value to the settings program.
    void Answer(ipc::Code code, int32_t value);
    void Write();
    void SendRecord(PeerWindow window);
    void SendRecordToAll();
    void SendRecordToMediaPrograms();
    void TellNavigationVolume();
    // Whether a DMB window is there now; it is cached when it is.
    bool FindDmbWindow();
    // The system volume as the user set it: the floor of the
    // speed-dependent volume.
    void KeepUserVolume();
    // The parts of 78 and 79 after the step.
    void AfterVolumeStep();
    // A level of the automatic mode stepped by a code: only in automatic
    // mode; then applied, written and answered.
    void StepAutomaticLevel(int32_t& level, bool up, ipc::Code answer);
    void StepHour(int32_t& hour, bool later, ipc::Code answer);
    void SetLevel(int32_t& level, int32_t value, ipc::Code answer);
    void ResetPlayerVolumes();

    // The codes, one handler each.
    void OnIncreaseVolume(int32_t);
    void OnDecreaseVolume(int32_t);
    void OnSettingInit(int32_t);
    void OnSettingConfig(int32_t);
    void OnStartMenu(int32_t argument);
    void OnWarnScreen(int32_t argument);
    void OnScreenSaver(int32_t argument);
    void OnRevguide(int32_t argument);
    void OnBrightSysInc(int32_t);
    void OnBrightSysDec(int32_t);
    void OnBrightMode(int32_t argument);
    void OnAmHourDec(int32_t);
    void OnAmHourInc(int32_t);
    void OnPmHourDec(int32_t);
    void OnPmHourInc(int32_t);
    void OnDayBrightInc(int32_t);
    void OnDayBrightDec(int32_t);
    void OnNightBrightInc(int32_t);
    void OnNightBrightDec(int32_t);
    void OnMultiSound(int32_t argument);
    void OnFmtMode(int32_t argument);
    void OnFmtFrequency(int32_t argument);
    void OnFmtSoundMode(int32_t argument);
    void OnSdUsage(int32_t);
    void OnUpgradeQuestion(int32_t);
    void OnResetScreen(int32_t);
    void OnResetBrightness(int32_t);
    void OnResetSound(int32_t);
    void OnResetAll(int32_t);
    void OnBrightSysLevel(int32_t argument);
    void OnDayBrightLevel(int32_t argument);
    void OnNightBrightLevel(int32_t argument);
    void OnSystemVolumeLevel(int32_t argument);
    void OnFactoryMode(int32_t);
    void OnClose(int32_t);
    void OnCalibrateTouch(int32_t);
    void OnSpeedVolume(int32_t);
    void OnTripMode(int32_t argument);
    void OnTripMenu(int32_t);

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    SettingServices m_services;
    std::function<void(int32_t)> m_upgradeOrigin;
    std::function<void()> m_closeGps;
    UINT m_guiToController = 0;
};

} // namespace setting
