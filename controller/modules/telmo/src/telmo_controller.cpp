#include "telmo/telmo_controller.h"

#include "board/board_tables.h"

#include "common/message_codes.h"

namespace controller {

void TelmoController::Handle(UINT message, WPARAM wParam, LPARAM) {
    if (m_guiToController == 0 || message != m_guiToController ||
        wParam != ipc::gui_to_controller::TELMO_GUI_INIT)
        return;
    m_windows.Lookup(PeerWindow::kTelmo);
    // The audio source for the AV input follows the FM transmitter state.
    m_board.SetAudioSource(controller::TelmoAudioSource(m_record, true));
    m_board.SetTelmoArea(0, 0, 800, 480);
    m_board.SetTelmoVolume(kStartVolume);
    m_board.SetTelmo(1);
    m_messages.Post(PeerWindow::kTelmo, ipc::controller_to_gui::CONTROLLER_2_TELMO_GUI_READY, 0);
}

} // namespace controller
