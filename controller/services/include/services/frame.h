// The controller's own frame window and UI thread as its modules use
// them: the frame's timers, the messages the controller sends itself, a
// plain wait on the UI thread, and the debug log.
#pragma once

#include <cstdint>
#include <string>

namespace controller {

class Frame {
  public:
    virtual ~Frame() = default;

    // Timers of the frame window; setting a running timer restarts it.
    virtual void SetTimer(uint32_t id, uint32_t ms) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    // "GUI_TO_CONTROLLER_MSG" to the frame, as a GUI would send it: the
    // send runs the frame's handling before it returns, the post later.
    virtual void SendToSelf(uint32_t code, int32_t argument) = 0;
    virtual void PostToSelf(uint32_t code, int32_t argument) = 0;
    // A WM_COPYDATA record to the frame, as a GUI would send it.
    virtual void CopyToSelf(uint32_t code, const void* data, uint32_t size) = 0;
    // A plain wait on the UI thread.
    virtual void Sleep(uint32_t ms) = 0;
    // A line of the controller's debug log.
    virtual void Log(const std::wstring& line) = 0;
};

} // namespace controller
