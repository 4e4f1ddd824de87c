// The controller's frame and UI thread on the real system: timers and
// self-sends on the frame's own handle, waits with Sleep, the log through
// the kernel debug print.
#pragma once

#include "services/frame.h"

#include "messaging/controller_message_global.h"

namespace controller {

class Win32Frame : public Frame {
  public:
    explicit Win32Frame(ControllerMessageGlobal& cache) : m_cache(cache) {}

    // The frame once it is created (nullptr when it goes); the window
    // cache takes it as the controller's own window.
    void Attach(HWND frame);

    void SetTimer(uint32_t id, uint32_t ms) override;
    void KillTimer(uint32_t id) override;
    void SendToSelf(uint32_t code, int32_t argument) override;
    void PostToSelf(uint32_t code, int32_t argument) override;
    void CopyToSelf(uint32_t code, const void* data, uint32_t size) override;
    void Sleep(uint32_t ms) override;
    void Log(const std::wstring& line) override;

  private:
    ControllerMessageGlobal& m_cache;
    HWND m_frame = nullptr;
};

} // namespace controller
