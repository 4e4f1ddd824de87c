#include "player/player_frame_actions.h"

#include "storage/storage_helpers.h"

#include "ipc/gui_message_global.h"

#include <ce/debug.h>

namespace player {

PlayerFrameActions::PlayerFrameActions(CWnd& frame, MediaType type, const ListRowImages& images,
                                       const wchar_t* program)
    : m_program(program), m_frame(frame), m_type(type), m_images(images) {}

void PlayerFrameActions::PostToController(uint32_t code, int32_t value) {
    g_MessageGlobal.postMessageToController(static_cast<int>(code), value);
}

void PlayerFrameActions::SendToController(uint32_t code, int32_t value) {
    g_MessageGlobal.sendMessageToController(static_cast<int>(code), value);
}

void PlayerFrameActions::SendRecord(uint32_t code, const void* data, size_t size) {
    g_MessageGlobal.sendToControllerWithData(static_cast<int>(code), static_cast<int>(size), data);
}

void PlayerFrameActions::SendValue(uint32_t code, int32_t value) {
    SendRecord(code, &value, sizeof value);
}

void PlayerFrameActions::SendPath(uint32_t code, const std::wstring& path) {
    SendRecord(code, path.data(), path.size() * sizeof(wchar_t));
}

void PlayerFrameActions::StartTimer(uint32_t id, uint32_t periodMs) {
    if (m_frame.SetTimer(id, periodMs, nullptr) == 0)
        NKDbgPrintfW(L"\n%s___SetTimer %u failed: %lu", m_program, id, GetLastError());
}

void PlayerFrameActions::KillTimer(uint32_t id) {
    m_frame.KillTimer(id);
}

void PlayerFrameActions::Wait(uint32_t ms) {
    Sleep(ms);
}

SYSTEMTIME PlayerFrameActions::LocalTime() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

bool PlayerFrameActions::FileExists(const CString& path) {
    return ::FileExists(path) != 0;
}

CUL2DItemList PlayerFrameActions::ListFolder(const CString& folder) {
    return ListMediaFolder(folder, m_type, m_images);
}

void PlayerFrameActions::StartLoader() {
    m_loader.Start(m_frame.GetSafeHwnd(), m_type, m_images);
}

} // namespace player
