#include "popup_frame_actions.h"

#include "popup_view_window.h"

#include "ce/debug.h"
#include "common/io_control.h"
#include "common/window_titles.h"
#include "ipc/gui_message_global.h"

void PopupFrameActions::PostToController(uint32_t code, int32_t value) {
    g_MessageGlobal.postMessageToController(static_cast<int>(code), value);
}

void PopupFrameActions::StartTimer(uint32_t id, uint32_t periodMs) {
    // Without its timer a page would never answer by itself.
    if (m_frame.SetTimer(id, periodMs, nullptr) == 0)
        NKDbgPrintfW(L"\nPOPUP___SetTimer %u failed: %lu", id, GetLastError());
}

void PopupFrameActions::KillTimer(uint32_t id) {
    m_frame.KillTimer(id);
}

void PopupFrameActions::ResetSystem() {
    ::ResetSystem();
}

bool PopupFrameActions::IsNavigationRunning() {
    return FindWindowW(nullptr, ipc::title::NAVIGATION) != nullptr;
}

void PopupFrameActions::Wait(uint32_t ms) {
    Sleep(ms);
}

void PopupFrameActions::RedrawPage(const PopupScreen& screen) {
    RedrawPopupPage(screen);
}

void PopupFrameActions::ShowFrame() {
    m_frame.ShowWindow(SW_SHOW);
}
