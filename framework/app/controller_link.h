// The frame's one message to the controller, its init code, posted
// through the program's MessageGlobal: "GUI_TO_CONTROLLER_MSG" to the
// controller found at start-up, wParam the code, lParam the value. Nothing
// happens when the controller was not running then.
#pragma once

#include <windows.h>

void PostToController(UINT code, LPARAM value);
