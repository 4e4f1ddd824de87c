// The navigation link's modules over the fakes: the launcher's steps and
// the windows and messages in one list (ops), the board, the settings
// file and the media object in another (ports), with the settings record
// they change.
#pragma once

#include "navlink/dmb_controller.h"
#include "navlink/navi_controller.h"

#include "fake_services.h"
#include "launcher/global.h"

#include "common/settings_record.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace navlink::testing {

using Calls = fakes::Calls;

struct Ports {
    const Calls& Recorded() const { return calls; }

    Calls calls;
    fakes::FakeBoard board{calls};
    fakes::FakeRecordStore store{calls};
    fakes::FakeMediaPlayer media{calls};
};

// One unit: the record, the launcher over the fakes, the ports.
struct World {
    fakes::FakeServices ops;
    ipc::SettingsRecord record;
    launcher::Global global{ops.Services(), record};
    Ports ports;

    NaviServices Navi() {
        return {ops.windows, ops.messages, ops.frame, ports.board, ports.store, ports.media};
    }
    DmbServices Dmb() { return {ops.windows, ops.messages, ops.frame, ports.store}; }

    World& Running(std::initializer_list<PeerWindow> ids) {
        for (PeerWindow id : ids)
            ops.Running(id);
        return *this;
    }
};

} // namespace navlink::testing
