// The DMB front loop's window operations on the real windows.
#pragma once

#include "dmb_front.h"

class Win32DmbFrontWindows : public controller::DmbFrontWindows {
  public:
    HWND CachedDmbWindow() override;
    bool IsWindowAlive(HWND window) override;
    void BringToFront(HWND window) override;
    void Show(HWND window) override;
    void SetForeground(HWND window) override;
    bool IsForeground(HWND window) override;
};
