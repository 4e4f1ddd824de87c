// `TelmoController`: the controller's module for the AV-input program. When
// the AV-input frame comes up it routes the external AV input full screen
// and tells the program it is ready.
#pragma once

#include "navlink/navlink_ports.h"

#include "controller_module.h"
#include "launcher/global.h"

#include <cstdint>

namespace navlink {

class TelmoController : public controller::ControllerModule {
  public:
    // The AV-input volume the input starts with.
    static constexpr int32_t kStartVolume = 7;

    TelmoController(launcher::Global& global, NavLinkPorts& ports)
        : m_global(global), m_ports(ports) {}

    // The id of "GUI_TO_CONTROLLER_MSG"; no other message is looked at.
    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    launcher::Global& m_global;
    NavLinkPorts& m_ports;
    UINT m_guiToController = 0;
};

} // namespace navlink
