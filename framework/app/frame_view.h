// What a GUI program's frame hands to the program's screen object, its
// view (app/view_frame.h): no window, so the views build and are tested
// without one.
#pragma once

#include <cstdint>

class CFrameView {
  public:
    virtual ~CFrameView() = default;

    // "CONTROLLER_TO_GUI_MSG"; true when the controller asks the program to
    // close (the frame then sends itself WM_CLOSE).
    virtual bool OnControllerMessage(uintptr_t wParam, intptr_t lParam) = 0;
    // A WM_COPYDATA record of the controller (its wParam already checked).
    virtual void OnCopyData(uint32_t code, const void* data, uint32_t cbData) = 0;
    virtual void OnTimer(uintptr_t id) = 0;
    // WM_CLOSE, before the frame ends the program.
    virtual void OnClose() {}
};
