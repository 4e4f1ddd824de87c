// The notification ids the programs store in their CUL2DWindow (the
// window posts them to the program's main window).
#pragma once

#include <windows.h>

constexpr UINT UM_BUTTON_UP = 2136;   // wParam: button index
constexpr UINT UM_BUTTON_DOWN = 2137; // wParam: button index
constexpr UINT UM_LBUTTON_UP = 2138;  // wParam: x, lParam: y
constexpr UINT UM_LBUTTON_DOWN = 2139;
constexpr UINT UM_FREEZE_LBUTTON_UP = 2140;
constexpr UINT UM_FREEZE_LBUTTON_DOWN = 2141;

// An id of this value is never posted.
constexpr UINT kNoNotification = static_cast<UINT>(-1);
