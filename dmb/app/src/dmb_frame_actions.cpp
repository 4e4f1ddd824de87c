#include "dmb_frame_actions.h"

#include "dmb_view_window.h"

#include "dmb/channel_file.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"
#include "ipc/gui_message_global.h"
#include "storage/dmb_config_file.h"

#include <ce/bounded_send.h>
#include <ce/copy_data.h>
#include <ce/debug.h>

namespace dmb {

namespace {

// A peer that does not answer within this time is left to itself.
constexpr UINT kPeerSendTimeoutMs = 2000;

HWND Navigation() {
    return FindWindowW(nullptr, ipc::title::NAVIGATION_VOICE);
}

} // namespace

void DmbFrameActions::PostToController(uint32_t code, int32_t value) {
    g_MessageGlobal.postMessageToController(static_cast<int>(code), value);
}

void DmbFrameActions::SendToController(uint32_t code, int32_t value) {
    g_MessageGlobal.sendMessageToController(static_cast<int>(code), value);
}

void DmbFrameActions::SendToAllWindows(uint32_t code, int32_t value) {
    g_MessageGlobal.sendToAllGUI(static_cast<int>(code), value);
}

void DmbFrameActions::StartTimer(uint32_t id, uint32_t periodMs) {
    // Without its timer the screen would wait for ever (a play, a rescan).
    if (m_frame.SetTimer(id, periodMs, nullptr) == 0)
        NKDbgPrintfW(L"\nDMB___SetTimer %u failed: %lu", id, GetLastError());
}

void DmbFrameActions::KillTimer(uint32_t id) {
    m_frame.KillTimer(id);
}

bool DmbFrameActions::NavigationRuns() {
    return Navigation() != nullptr;
}

void DmbFrameActions::ShowNavigation() {
    if (HWND navigation = Navigation())
        ShowWindow(navigation, SW_SHOW);
}

void DmbFrameActions::SendToNavigation(uint32_t command) {
    HWND navigation = Navigation();
    if (navigation == nullptr)
        return;
    if (!ce::SendCopyData(navigation, ipc::navigation_command::kWParam, command, nullptr, 0,
                          kPeerSendTimeoutMs))
        NKDbgPrintfW(L"\nDMB___navigation command %u not taken", command);
}

void DmbFrameActions::SendTripControl() {
    HWND trip = FindWindowW(nullptr, ipc::title::TRIP_MENU);
    if (trip == nullptr)
        return;
    ce::SendBounded(trip, ipc::trip::TRIP_WINDOW_CONTROL, ipc::trip::kControlDmbBesideNavigation,
                    ipc::trip::kOn, kPeerSendTimeoutMs);
}

bool DmbFrameActions::TestWindowExists() {
    return FindWindowW(nullptr, L"Test") != nullptr;
}

bool DmbFrameActions::IsFrameForeground() {
    return GetForegroundWindow() == m_frame.GetSafeHwnd();
}

void DmbFrameActions::MoveFrame(int x, int y) {
    m_frame.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DmbFrameActions::PlaceFrame(int x, int y) {
    m_frame.ShowWindow(SW_SHOW);
    MoveFrame(x, y);
    SetForegroundWindow(m_frame.GetSafeHwnd());
}

void DmbFrameActions::FillNavigationHalf() {
    dmb::FillNavigationHalf();
}

void DmbFrameActions::SaveConfig(const DmbConfigInfo& config) {
    // A failed write is only logged: the screen goes on with its values.
    if (!SaveDmbConfig(config))
        NKDbgPrintfW(L"\nDMB___DMB.cfg not written");
}

void DmbFrameActions::SaveChannelFile(const std::vector<ChannelItem>& items) {
    if (items.empty())
        CChannelFile::Delete(0);
    else
        CChannelFile::Save(0, items);
}

SYSTEMTIME DmbFrameActions::LocalTime() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

void DmbFrameActions::RepaintScreen(const DmbScreen& screen, bool erase) {
    RepaintDmbScreen(screen, erase);
}

void DmbFrameActions::RedrawText(const DmbScreen& screen, int index) {
    RedrawDmbText(screen, index);
}

void DmbFrameActions::RedrawButton(const DmbScreen& screen, int index) {
    RedrawDmbButton(screen, index);
}

void DmbFrameActions::RedrawImageItem(const DmbScreen& screen, int index) {
    RedrawDmbImageItem(screen, index);
}

void DmbFrameActions::RebuildList(const DmbScreen& screen) {
    RebuildDmbList(screen);
}

void DmbFrameActions::RedrawList(const DmbScreen& screen) {
    RedrawDmbList(screen);
}

void DmbFrameActions::ScrollListToMark(const DmbScreen& screen) {
    ScrollDmbListToMark(screen);
}

void DmbFrameActions::ClearSlideSurfaces() {
    dmb::ClearSlideSurfaces();
}

bool DmbFrameActions::DrawSlide() {
    return dmb::DrawSlide();
}

} // namespace dmb
