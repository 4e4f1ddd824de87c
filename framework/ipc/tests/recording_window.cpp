#include "recording_window.h"

namespace test_support {
namespace {

constexpr wchar_t kClassName[] = L"HeadUnitRecordingWindow";

bool RegisterClassOnce() {
    static const bool registered = [] {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kClassName;
        return RegisterClassW(&wc) != 0;
    }();
    return registered;
}

} // namespace

RecordingWindow::RecordingWindow(const wchar_t* title, std::set<UINT> watched)
    : m_watched(std::move(watched)) {
    if (!RegisterClassOnce())
        return;
    m_hwnd = CreateWindowExW(0, kClassName, title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (m_hwnd == nullptr)
        return;
    SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
}

RecordingWindow::~RecordingWindow() {
    if (m_hwnd != nullptr)
        DestroyWindow(m_hwnd);
}

LRESULT CALLBACK RecordingWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    auto* self = reinterpret_cast<RecordingWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && message == WM_COPYDATA) {
        ReceivedMessage received{message, wParam, lParam};
        if (const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam)) {
            received.code = record->dwData;
            const auto* bytes = static_cast<const uint8_t*>(record->lpData);
            if (bytes != nullptr)
                received.bytes.assign(bytes, bytes + record->cbData);
        }
        self->m_received.push_back(std::move(received));
        return TRUE;
    }
    if (self != nullptr && self->m_watched.count(message) != 0) {
        self->m_received.push_back({message, wParam, lParam});
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done())
            return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return false;
        // Wakes for messages, and at least every kPollMs for conditions
        // that change outside this thread.
        const DWORD kPollMs = 20;
        const DWORD left = timeoutMs - elapsed;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, left < kPollMs ? left : kPollMs, QS_ALLINPUT);
    }
}

} // namespace test_support
