// The settings module over the fakes: the module world of the other
// modules' tests (the launcher's steps, windows and messages in one list;
// board, settings file and media in another) with a clock, the SD card's
// usage, the players' files, the media volume and the speed-dependent
// volume, which record into the second list ("reset Music.cfg", "media
// volume", "speed volume on").
#pragma once

#include "setting/setting_controller.h"

#include "module_world.h"

#include <vector>

namespace setting_test {

using fakes::Calls;

class FakePlayerFiles : public setting::PlayerSettingsFiles {
  public:
    explicit FakePlayerFiles(Calls& calls) : m_calls(calls) {}
    void ResetMusicVolume() override { m_calls.push_back("reset Music.cfg"); }
    void ResetMovieVolume() override { m_calls.push_back("reset Movie.cfg"); }
    void ResetDmbVolume() override { m_calls.push_back("reset DMB.cfg"); }

  private:
    Calls& m_calls;
};

class FakeMediaVolume : public controller::MediaVolumePolicy {
  public:
    explicit FakeMediaVolume(Calls& calls) : m_calls(calls) {}
    void ApplyMediaVolume() override { m_calls.push_back("media volume"); }

  private:
    Calls& m_calls;
};

// Switches bSpeedVolume as the real one does, without its thread.
class FakeSpeedVolume : public controller::SpeedVolumeSwitch {
  public:
    FakeSpeedVolume(ipc::SettingsRecord& record, Calls& calls) : m_record(record), m_calls(calls) {}
    void Start() override {
        m_record.bSpeedVolume = 1;
        m_calls.push_back("speed volume on");
    }
    void Stop() override {
        m_record.bSpeedVolume = 0;
        m_calls.push_back("speed volume off");
    }

  private:
    ipc::SettingsRecord& m_record;
    Calls& m_calls;
};

class FakeStorage : public controller::StoragePresence {
  public:
    int32_t usedPercent = 0;
    bool IsSdPresent() const override { return usedPercent != 0; }
    bool IsUsbPresent() const override { return false; }
    int32_t SdUsedPercent() override { return usedPercent; }
};

struct SettingWorld : fakes::ModuleWorld {
    // The id the module takes for "GUI_TO_CONTROLLER_MSG".
    static constexpr UINT kGuiToController = 0xC0DE;

    SettingWorld() {
        // The settings program runs: its answers are recorded.
        ops.Running(controller::PeerWindow::kSetting);
        setting.SetGuiToControllerMessage(kGuiToController);
        setting.SetUpgradeOrigin([this](int32_t origin) { upgradeOrigins.push_back(origin); });
        setting.SetGpsClose([this] { ports.calls.push_back("close gps"); });
    }

    // A code of the settings program, as the frame hands it on.
    void Code(ipc::Code code, int32_t argument = 0) {
        setting.Handle(kGuiToController, code, argument);
    }
    // What the set-up did is not what a case checks.
    void ClearCalls() {
        ops.ClearCalls();
        ports.calls.clear();
    }

    setting::SettingServices Services() {
        return {ops.windows, ops.messages, ops.frame, ports.board, ports.store, clock,
                storage,     playerFiles,  ops.files, mediaVolume, speedVolume};
    }

    fakes::FakeClock clock;
    FakeStorage storage;
    FakePlayerFiles playerFiles{ports.calls};
    FakeMediaVolume mediaVolume{ports.calls};
    FakeSpeedVolume speedVolume{record, ports.calls};
    setting::SettingController setting{record, global, Services()};
    std::vector<int32_t> upgradeOrigins;
};

} // namespace setting_test
