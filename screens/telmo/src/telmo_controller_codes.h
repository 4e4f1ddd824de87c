// What the AV input screen does with a "CONTROLLER_TO_GUI_MSG": close on
// the AV-input channel's close code, turn the screen into the video key
// colour once the controller has switched the outside picture on, and
// ignore everything else.
#pragma once

#include <windows.h>

enum class TelmoControllerAction { None, Close, Ready };

TelmoControllerAction TelmoActionOf(WPARAM wParam, LPARAM lParam);

// The colour the board keys the outside picture into, and the screen's
// colour until the controller reports the picture on.
constexpr COLORREF kTelmoVideoKeyColour = 0x100010;
constexpr COLORREF kTelmoStartColour = RGB(0, 0, 0);
