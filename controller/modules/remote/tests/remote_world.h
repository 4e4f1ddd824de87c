// The remote keys over the fakes: the settings module's world with the
// navigation's voice-guidance request and the DMB layout recorded into the
// port calls ("voice request 1", "layout 2").
#pragma once

#include "remote/remote_controller.h"

#include "setting_world.h"

namespace remote_test {

using fakes::Calls;

class FakeVoiceGuide : public controller::VoiceGuideRequests {
  public:
    explicit FakeVoiceGuide(Calls& calls) : m_calls(calls) {}
    void RequestVoiceGuide(int32_t flag) override {
        m_calls.push_back("voice request " + std::to_string(flag));
    }

  private:
    Calls& m_calls;
};

// Keeps the layout in the record as the DMB module does.
class FakeDmbLayout : public controller::DmbLayoutControl {
  public:
    FakeDmbLayout(ipc::SettingsRecord& record, Calls& calls) : m_record(record), m_calls(calls) {}
    void SetLayout(int32_t mode) override {
        m_record.nDmbLayout = mode;
        m_calls.push_back("layout " + std::to_string(mode));
    }

  private:
    ipc::SettingsRecord& m_record;
    Calls& m_calls;
};

struct RemoteWorld : setting_test::SettingWorld {
    RemoteWorld() {
        remote.SetKeyClick([this] { ++clicks; });
    }

    FakeVoiceGuide voiceGuide{ports.calls};
    FakeDmbLayout dmbLayout{record, ports.calls};
    remote::RemoteController remote{record,
                                    global,
                                    setting,
                                    {ops.windows, ops.messages, ops.frame, ports.board, ports.store,
                                     speedVolume, voiceGuide, dmbLayout}};
    int clicks = 0;
};

// The calls every key makes first: the screen-saver timer restarted, the
// screen saver closed (which restarts it again).
inline Calls WithoutKeySteps(const Calls& calls) {
    Calls rest = calls;
    for (int i = 0; i < 2 && !rest.empty() && rest.front() == "timer 2 300000"; ++i)
        rest.erase(rest.begin());
    return rest;
}

} // namespace remote_test
