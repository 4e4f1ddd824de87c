// Runs a function on the thread that made this object (the controller's UI
// thread) and waits for it: the way the controller's other threads change
// what the UI thread owns. A call made on that thread runs at once.
//
// The work never travels in the message: any program can find the
// message-only window and send it anything, so the window only runs the
// work this object holds for the caller waiting in Run.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>

namespace controller {

class UiThreadCall {
  public:
    // On the UI thread: a message-only window of that thread.
    UiThreadCall();
    ~UiThreadCall();
    UiThreadCall(const UiThreadCall&) = delete;
    UiThreadCall& operator=(const UiThreadCall&) = delete;

    // Runs `work` on the UI thread once it dispatches its messages; false
    // when it could not be run there (no window, or the window is gone).
    bool Run(const std::function<void()>& work);

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // On the UI thread: the held work, if any, once.
    void RunHeldWork();

    DWORD m_thread = 0;
    HWND m_hwnd = nullptr;
    // One call from another thread at a time.
    std::mutex m_callLock;
    // `held`, `ran`.
    std::mutex m_heldLock;
    const std::function<void()>* m_held = nullptr;
    bool m_ran = false;
};

} // namespace controller
