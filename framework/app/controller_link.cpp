#include "app/controller_link.h"

#include <common/message_names.h>
#include <common/window_titles.h>

void PostToController(UINT code, LPARAM value) {
    const UINT message = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    HWND controller = FindWindowW(nullptr, ipc::title::CONTROLLER);
    if (message != 0 && controller)
        PostMessageW(controller, message, code, value);
}
