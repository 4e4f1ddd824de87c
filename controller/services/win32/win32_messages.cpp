#include "services/win32/win32_messages.h"

#include "common/fixed_messages.h"

namespace controller {

void Win32Messages::Post(PeerWindow window, uint32_t wParam, int32_t lParam) {
    m_cache.post(window, wParam, lParam);
}

void Win32Messages::Send(PeerWindow window, uint32_t wParam, int32_t lParam) {
    m_cache.send(window, wParam, lParam);
}

void Win32Messages::Copy(PeerWindow window, uint32_t code, const void* data, uint32_t size) {
    m_cache.copy(window, code, data, size);
}

void Win32Messages::CopyToAll(uint32_t code, const void* data, uint32_t size) {
    m_cache.copyToAll(code, data, size);
}

void Win32Messages::CopyToMediaPrograms(uint32_t code, const void* data, uint32_t size) {
    m_cache.copyToMediaPrograms(code, data, size);
}

void Win32Messages::PostRemoteKey(PeerWindow window, uint32_t key) {
    if (HWND target = m_cache.window(window))
        PostMessageW(target, ipc::fixed_message::REMOTE_MESSAGE, key, 0);
}

void Win32Messages::PostToAll(uint32_t code, int32_t argument) {
    m_cache.postToAll(code, argument);
}

void Win32Messages::SendToAll(uint32_t code, int32_t argument) {
    m_cache.sendToAll(code, argument);
}

void Win32Messages::SendNaviCommand(uint32_t command, std::optional<int32_t> value) {
    if (value) {
        const int32_t payload = *value;
        m_cache.navigationCommand(command, &payload, sizeof payload);
    } else {
        m_cache.navigationCommand(command);
    }
}

void Win32Messages::SendDmbClose() {
    // To the DMB window there is now, cached or not.
    m_cache.findWindow(PeerWindow::kDmb);
    m_cache.closeDmb();
}

void Win32Messages::PostClose(PeerWindow window) {
    if (HWND hwnd = m_cache.window(window))
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void Win32Messages::PostCloseTo(const wchar_t* title) {
    if (HWND hwnd = FindWindowW(nullptr, title))
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void Win32Messages::SendCloseTo(const wchar_t* title) {
    if (HWND hwnd = FindWindowW(nullptr, title))
        SendMessageTimeoutW(hwnd, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, nullptr);
}

void Win32Messages::SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) {
    if (HWND hwnd = FindWindowW(nullptr, title))
        SendMessageTimeoutW(hwnd, ipc::trip::TRIP_WINDOW_CONTROL, wParam, lParam, SMTO_ABORTIFHUNG,
                            kSendTimeoutMs, nullptr);
}

} // namespace controller
