// A module of the controller: it sees every message of the frame and acts
// on the ones it knows. What the handler returns is ignored, and no module
// can stop the others from seeing a message.
#pragma once

#include <windows.h>

namespace controller {

class ControllerModule {
  public:
    virtual ~ControllerModule() = default;
    virtual void Handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

} // namespace controller
