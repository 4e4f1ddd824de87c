// `TRIPController`: the trip program link. The trip program's hardware
// buttons arrive as WM_RVK_KEY_PRESSED; while the trip setting is on each
// acts as its remote key, the DMB program's channel key, the display
// power, mute on or off, or a navigation command (trip_keys.h). Its other
// messages are logged. With the trip setting off nothing is looked at.
// Whether the DMB, music or movie program is there is the launcher's view,
// which does not count a program asked to close.
#pragma once

#include "trip/trip_keys.h"

#include "board/board_control.h"
#include "frame/controller_module.h"
#include "launcher/global.h"
#include "services/messages.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>
#include <functional>

namespace trip {

struct TripServices {
    controller::Windows& windows;
    controller::Messages& messages;
    controller::BoardControl& board;
    // The remote keys' handling of one key, and their mute on or off.
    std::function<void(uint32_t key)> remoteKey;
    std::function<void(bool on)> mute;
};

class TRIPController : public controller::ControllerModule {
  public:
    TRIPController(const ipc::SettingsRecord& record, launcher::Global& global,
                   const TripServices& services)
        : m_record(record), m_global(global), m_services(services) {}

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // One trip button.
    void OnRVKKey(uint32_t key);

  private:
    const ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    TripServices m_services;
};

} // namespace trip
