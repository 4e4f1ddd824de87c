// What the DMB program's logic asks of its surroundings: the controller,
// the frame's timers and window, the other programs' windows, its files,
// the clock, and the screen window that shows the screen model.
#pragma once

#include "dmb/channel_item.h"

#include "common/dmb_config.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace dmb {

struct DmbScreen;

class DmbActions {
  public:
    virtual ~DmbActions() = default;

    // "GUI_TO_CONTROLLER_MSG" with the code and value: posted, or sent and
    // waited for.
    virtual void PostToController(uint32_t code, int32_t value) = 0;
    virtual void SendToController(uint32_t code, int32_t value) = 0;
    // "CONTROLLER_TO_GUI_MSG" with the code and value to every top-level window.
    virtual void SendToAllWindows(uint32_t code, int32_t value) = 0;

    // The frame's timers: a new start replaces a running one.
    virtual void StartTimer(uint32_t id, uint32_t periodMs) = 0;
    virtual void KillTimer(uint32_t id) = 0;

    // The navigation's window "Qarvi" exists now.
    virtual bool NavigationRuns() = 0;
    virtual void ShowNavigation() = 0;
    // A command of no payload to the navigation window, when it exists.
    virtual void SendToNavigation(uint32_t command) = 0;
    // TRIP_WINDOW_CONTROL (10, 1) to the window "Trip", when it exists.
    virtual void SendTripControl() = 0;
    // A window titled "Test" exists now.
    virtual bool TestWindowExists() = 0;

    virtual bool IsFrameForeground() = 0;
    // Moves the frame there, size kept.
    virtual void MoveFrame(int x, int y) = 0;
    // Shows the frame, moves it there and makes it the foreground window.
    virtual void PlaceFrame(int x, int y) = 0;
    // Fills the window's left 400 x 480 pixels with the split fill colour.
    virtual void FillNavigationHalf() = 0;

    virtual void SaveConfig(const DmbConfigInfo& config) = 0;
    // The channel file of slot 0 with these items; deleted when there are none.
    virtual void SaveChannelFile(const std::vector<ChannelItem>& items) = 0;

    virtual SYSTEMTIME LocalTime() = 0;

    // The screen window. Each call first copies the model into the
    // window's elements.
    // The whole window, invalidated (with or without erasing) and updated.
    virtual void RepaintScreen(const DmbScreen& screen, bool erase) = 0;
    virtual void RedrawText(const DmbScreen& screen, int index) = 0;
    virtual void RedrawButton(const DmbScreen& screen, int index) = 0;
    virtual void RedrawImageItem(const DmbScreen& screen, int index) = 0;
    // The channel list: its items made anew from the model's labels.
    virtual void RebuildList(const DmbScreen& screen) = 0;
    virtual void RedrawList(const DmbScreen& screen) = 0;
    // Turns the list to the page of the marked row when it is not shown.
    virtual void ScrollListToMark(const DmbScreen& screen) = 0;
    // The panel's surface and the 800 x 480 slide copy filled black.
    virtual void ClearSlideSurfaces() = 0;
    // Draws the tuner's last slide, stretched, into the panel's surface and
    // the slide copy; false when there is no slide that fits.
    virtual bool DrawSlide() = 0;
};

} // namespace dmb
