// Bringing the DMB window to the front until it is the foreground window.
// The attempts are bounded: a window that cannot become the foreground
// (another program holds the foreground lock) must not keep the UI
// thread, and with it the whole controller, in the loop.
#pragma once

#include <windows.h>

namespace controller {

// The window operations the loop needs; the frame gives the real ones.
class DmbFrontWindows {
  public:
    virtual ~DmbFrontWindows() = default;
    virtual HWND CachedDmbWindow() = 0;
    virtual bool IsWindowAlive(HWND window) = 0;
    // Raise to the top with its pause, show, ask for the foreground.
    virtual void BringToFront(HWND window) = 0;
    virtual void Show(HWND window) = 0;
    virtual void SetForeground(HWND window) = 0;
    virtual bool IsForeground(HWND window) = 0;
};

// Each attempt takes at least the 300 ms pause of BringToFront; ten of
// them give a DMB program more than its start-up time to take the front.
constexpr int kDmbFrontMaxRounds = 10;

enum class DmbFrontResult {
    kGone,    // no DMB window (any more): nothing further happens
    kInFront, // the DMB window is the foreground window
    kGaveUp,  // still not in front after the last attempt
};

DmbFrontResult BringDmbToFront(DmbFrontWindows& windows, int maxRounds = kDmbFrontMaxRounds);

} // namespace controller
