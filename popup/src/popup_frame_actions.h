// PopupActions on the popup's frame: its timers, its window, the
// controller through MessageGlobal and the board library.
#pragma once

#include "popup_actions.h"

#include <afxwin.h>

class PopupFrameActions : public PopupActions {
  public:
    explicit PopupFrameActions(CWnd& frame) : m_frame(frame) {}

    void PostToController(uint32_t code, int32_t value) override;
    void StartTimer(uint32_t id, uint32_t periodMs) override;
    void KillTimer(uint32_t id) override;
    void ResetSystem() override;
    bool IsNavigationRunning() override;
    void Wait(uint32_t ms) override;
    void RedrawPage(const PopupScreen& screen) override;
    void ShowFrame() override;

  private:
    CWnd& m_frame;
};
