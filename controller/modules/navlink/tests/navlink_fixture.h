// The navigation link's modules against the launcher's recorder and a
// recorder of their ports, with the settings record they change.
#pragma once

#include "navlink/navlink_ports.h"

#include "launcher/global.h"
#include "recording_primitives.h"

#include "common/settings_record.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace navlink::testing {

using Calls = std::vector<std::string>;

class RecordingPorts : public NavLinkPorts {
  public:
    void SetMediaVolume(int32_t volume) override { Add("setvol " + std::to_string(volume)); }
    void SetTelmoVolume(int32_t volume) override { Add("telmo-volume " + std::to_string(volume)); }
    void SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
        Add("telmo-area " + std::to_string(left) + " " + std::to_string(top) + " " +
            std::to_string(right) + " " + std::to_string(bottom));
    }
    void SetVolumeLevel(int32_t level) override { Add("volume " + std::to_string(level)); }
    void WriteSettings() override { Add("write"); }
    bool IsDmbForeground() override { return dmbForeground; }

    const Calls& Recorded() const { return m_calls; }

    bool dmbForeground = false;

  private:
    void Add(std::string call) { m_calls.push_back(std::move(call)); }
    Calls m_calls;
};

// One unit: the record, the launcher over the recorder, the ports.
struct World {
    launcher::testing::RecordingPrimitives ops;
    ipc::SettingsRecord record;
    launcher::Global global{ops, record};
    RecordingPorts ports;

    World& Running(std::initializer_list<launcher::WindowId> ids) {
        for (launcher::WindowId id : ids)
            ops.Running(id);
        return *this;
    }
};

} // namespace navlink::testing
