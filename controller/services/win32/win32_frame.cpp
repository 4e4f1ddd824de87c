#include "services/win32/win32_frame.h"

#include "ce/debug.h"

namespace controller {

void Win32Frame::Attach(HWND frame) {
    m_frame = frame;
    m_cache.cacheOwnWindow(frame);
}

void Win32Frame::SetTimer(uint32_t id, uint32_t ms) {
    if (!m_frame || ::SetTimer(m_frame, id, ms, nullptr) == 0)
        NKDbgPrintfW(L"\nSetTimer %u failed: %lu\n", id, GetLastError());
}

void Win32Frame::KillTimer(uint32_t id) {
    // Killing a timer that is not running fails, and that is fine.
    if (m_frame)
        ::KillTimer(m_frame, id);
}

void Win32Frame::SendToSelf(uint32_t code, int32_t argument) {
    m_cache.sendToSelf(code, argument);
}

void Win32Frame::PostToSelf(uint32_t code, int32_t argument) {
    if (m_cache.postToSelf(code, argument) != 0)
        NKDbgPrintfW(L"\n\nCONTROLLER___cannot post %u to itself\n", code);
}

void Win32Frame::CopyToSelf(uint32_t code, const void* data, uint32_t size) {
    if (m_cache.copyToSelf(code, data, size) != 0)
        NKDbgPrintfW(L"\n\nCONTROLLER___cannot copy %u to itself\n", code);
}

void Win32Frame::Sleep(uint32_t ms) {
    ::Sleep(ms);
}

void Win32Frame::Log(const std::wstring& line) {
    NKDbgPrintfW(L"%ls", line.c_str());
}

} // namespace controller
