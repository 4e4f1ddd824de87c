// What the popup's logic asks of its surroundings: the controller, the
// frame's timers, the board, and the window that shows its page.
#pragma once

#include <cstdint>

struct PopupScreen;

class PopupActions {
  public:
    virtual ~PopupActions() = default;

    // "GUI_TO_CONTROLLER_MSG" with the code and value.
    virtual void PostToController(uint32_t code, int32_t value) = 0;
    virtual void StartTimer(uint32_t id, uint32_t periodMs) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    // The board library's restart of the unit.
    virtual void ResetSystem() = 0;
    // A window "QARVI" exists now.
    virtual bool IsNavigationRunning() = 0;
    // Blocks the UI thread.
    virtual void Wait(uint32_t ms) = 0;
    // The page shows this screen model now: invalidated with erase and
    // updated.
    virtual void RedrawPage(const PopupScreen& screen) = 0;
    // Shows the popup's window, which the controller may have hidden.
    virtual void ShowFrame() = 0;
};
