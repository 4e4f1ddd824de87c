#include "testing/peer_window.h"

#include "testing/wait.h"

namespace test_support {

PeerWindow::PeerWindow(const wchar_t* title, Look look) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = L"HeadUnitTestPeerWindow";
    RegisterClassW(&windowClass); // fails harmlessly when already registered
    const bool shown = look == Look::FullScreen;
    m_hwnd = CreateWindowExW(0, windowClass.lpszClassName, title,
                             WS_POPUP | (shown ? WS_VISIBLE : 0), 0, 0, shown ? 800 : 10,
                             shown ? 480 : 10, nullptr, nullptr, windowClass.hInstance, this);
}

PeerWindow::~PeerWindow() {
    if (m_hwnd)
        DestroyWindow(m_hwnd);
}

bool PeerWindow::Got(UINT message, WPARAM wParam) const {
    for (const Message& received : m_received) {
        if (received.message == message && received.wParam == wParam)
            return true;
    }
    return false;
}

bool PeerWindow::WaitFor(UINT message, WPARAM wParam, DWORD limitMs) const {
    return test_support::WaitFor([&] { return Got(message, wParam); }, limitMs);
}

size_t PeerWindow::CopyCount(ULONG_PTR code) const {
    size_t count = 0;
    for (ULONG_PTR copied : m_copies)
        count += copied == code ? 1 : 0;
    return count;
}

bool PeerWindow::BringToForeground() const {
    SetForegroundWindow(m_hwnd);
    return test_support::WaitFor([&] { return GetForegroundWindow() == m_hwnd; }, kLimitMs);
}

LRESULT CALLBACK PeerWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<PeerWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Registered messages and the fixed numbers of the unit's protocol.
    if (self && (message >= 0xC000 || (message >= WM_USER && message < 0x8000)))
        self->m_received.push_back({message, wParam, lParam});
    if (message == WM_COPYDATA) {
        if (self)
            self->m_copies.push_back(reinterpret_cast<const COPYDATASTRUCT*>(lParam)->dwData);
        return TRUE;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace test_support
