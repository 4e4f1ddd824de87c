#include "navlink/telmo_controller.h"

#include "common/message_codes.h"

namespace navlink {

using launcher::WindowId;

void TelmoController::Handle(UINT message, WPARAM wParam, LPARAM) {
    if (m_guiToController == 0 || message != m_guiToController ||
        wParam != ipc::gui_to_controller::TELMO_GUI_INIT)
        return;
    launcher::GlobalPrimitives& ops = m_global.Ops();
    ops.Lookup(WindowId::Telmo);
    // The audio source for the AV input follows the FM transmitter state.
    ops.SetTelmoAudioSource(true);
    m_ports.SetTelmoArea(0, 0, 800, 480);
    m_ports.SetTelmoVolume(kStartVolume);
    ops.SetTelmo(1);
    ops.Post(WindowId::Telmo, ipc::controller_to_gui::CONTROLLER_2_TELMO_GUI_READY, 0);
}

} // namespace navlink
