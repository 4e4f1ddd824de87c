// DmbActions on the DMB frame: its timers and window, the controller
// through MessageGlobal, the other programs' windows found by title, the
// configuration and channel files, and the screen window.
#pragma once

#include "dmb_actions.h"

#include <afxwin.h>

namespace dmb {

class DmbFrameActions : public DmbActions {
  public:
    explicit DmbFrameActions(CWnd& frame) : m_frame(frame) {}

    void PostToController(uint32_t code, int32_t value) override;
    void SendToController(uint32_t code, int32_t value) override;
    void SendToAllWindows(uint32_t code, int32_t value) override;
    void StartTimer(uint32_t id, uint32_t periodMs) override;
    void KillTimer(uint32_t id) override;
    bool NavigationRuns() override;
    void ShowNavigation() override;
    void SendToNavigation(uint32_t command) override;
    void SendTripControl() override;
    bool TestWindowExists() override;
    bool IsFrameForeground() override;
    void MoveFrame(int x, int y) override;
    void PlaceFrame(int x, int y) override;
    void FillNavigationHalf() override;
    void SaveConfig(const DmbConfigInfo& config) override;
    void SaveChannelFile(const std::vector<ChannelItem>& items) override;
    SYSTEMTIME LocalTime() override;
    void RepaintScreen(const DmbScreen& screen, bool erase) override;
    void RedrawText(const DmbScreen& screen, int index) override;
    void RedrawButton(const DmbScreen& screen, int index) override;
    void RedrawImageItem(const DmbScreen& screen, int index) override;
    void RebuildList(const DmbScreen& screen) override;
    void RedrawList(const DmbScreen& screen) override;
    void ScrollListToMark(const DmbScreen& screen) override;
    void ClearSlideSurfaces() override;
    bool DrawSlide() override;

  private:
    CWnd& m_frame;
};

} // namespace dmb
