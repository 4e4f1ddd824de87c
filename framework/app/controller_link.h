// The frame's one message to the controller, its init code. The GUI-side
// messaging (MessageGlobal) takes this over; until then it is posted here
// directly: "GUI_TO_CONTROLLER_MSG" to the window titled "CONTROLLER",
// wParam the code, lParam the value. Nothing happens when the controller is
// not running.
#pragma once

#include <windows.h>

void PostToController(UINT code, LPARAM value);
