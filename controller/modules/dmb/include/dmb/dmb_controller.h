// `DMBController`: the controller's module for the DMB program. It places
// the DMB when its frame comes up (full screen after the remote's DMB key,
// beside the navigation when one runs), keeps the DMB's mute, volume and
// layout in the settings record, and tells the DMB its layout for the
// remote's layout keys.
#pragma once

#include "frame/controller_module.h"
#include "launcher/global.h"
#include "services/dmb_layout.h"
#include "services/frame.h"
#include "services/messages.h"
#include "services/record_store.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>

namespace controller {

// What the DMB module acts on beside the launcher.
struct DmbServices {
    Windows& windows;
    Messages& messages;
    Frame& frame;
    RecordStore& store;
};

class DMBController : public ControllerModule, public DmbLayoutControl {
  public:
    DMBController(ipc::SettingsRecord& record, launcher::Global& global,
                  const DmbServices& services)
        : m_record(record), m_global(global), m_services(services) {}

    // The id of "GUI_TO_CONTROLLER_MSG"; no other message is looked at.
    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Layout 0-3 kept and told to the DMB; another layout is kept only.
    void SetLayout(int32_t mode) override;

  private:
    void OnDmbInit();
    void OnSetMute(int32_t lParam);
    // The DMB after the remote's DMB key: full screen over everything else.
    void PlaceStartedByRemote();
    // The DMB alone, or beside a running navigation.
    void PlaceNormally();

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    DmbServices m_services;
    UINT m_guiToController = 0;
};

} // namespace controller
