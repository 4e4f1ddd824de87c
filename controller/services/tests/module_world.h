// A module's world over the fakes: the launcher's steps, the windows and
// the messages in one list (ops); the board, the settings file and the
// media object in another (ports); and the settings record they change.
#pragma once

#include "fake_services.h"
#include "launcher/global.h"

#include "common/settings_record.h"

#include <initializer_list>

namespace fakes {

struct Ports {
    const Calls& Recorded() const { return calls; }

    Calls calls;
    FakeBoard board{calls};
    FakeRecordStore store{calls};
    FakeMediaPlayer media{calls};
};

struct ModuleWorld {
    FakeServices ops;
    ipc::SettingsRecord record;
    launcher::Global global{ops.Services(), record};
    Ports ports;

    ModuleWorld& Running(std::initializer_list<PeerWindow> ids) {
        for (PeerWindow id : ids)
            ops.Running(id);
        return *this;
    }
};

} // namespace fakes
