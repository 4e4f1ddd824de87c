#include "telmo_controller_codes.h"

#include "common/message_codes.h"

TelmoControllerAction TelmoActionOf(WPARAM wParam, LPARAM lParam) {
    if (wParam == ipc::channel::CONTROLLER_2_TELMO_GUI)
        return lParam == ipc::channel_code::CLOSE_APPLICATION ? TelmoControllerAction::Close
                                                              : TelmoControllerAction::None;
    if (wParam == ipc::controller_to_gui::CONTROLLER_2_TELMO_GUI_READY)
        return TelmoControllerAction::Ready;
    return TelmoControllerAction::None;
}
