#include "owner_window.h"

#include "avplay/media_notify.h"
#include "engine_log.h"

#include <algorithm>

namespace mediatest {

namespace {

constexpr wchar_t kClassName[] = L"MediaTestOwner";

bool IsNotice(UINT message) {
    return message >= avplay::CIPL_MPL_PlayStartedNotify &&
           message <= avplay::CIPL_MPL_SubtitleTextNotify;
}

} // namespace

std::wstring NoticeLine(const Notice& notice) {
    std::wstring line = L"notice " + std::to_wstring(notice.message);
    if (notice.message == avplay::CIPL_MPL_PositionNotify)
        line += L" " + std::to_wstring(notice.wParam) + L" " + std::to_wstring(notice.lParam);
    if (notice.message == avplay::CIPL_MPL_SubtitleTextNotify)
        line += L" " + notice.text;
    return line;
}

OwnerWindow::OwnerWindow() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass); // fails harmlessly when already registered
    m_hwnd = CreateWindowExW(0, kClassName, L"media test owner", WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, GetModuleHandleW(nullptr), this);
}

OwnerWindow::~OwnerWindow() {
    if (m_hwnd != nullptr) {
        SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hwnd);
    }
}

int OwnerWindow::Count(UINT message) const {
    int count = 0;
    for (const Notice& notice : m_notices)
        count += notice.message == message ? 1 : 0;
    return count;
}

LRESULT CALLBACK OwnerWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<OwnerWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr && IsNotice(message)) {
        Notice notice = {message, wParam, lParam, L""};
        if (message == avplay::CIPL_MPL_SubtitleTextNotify && wParam != 0)
            notice.text = reinterpret_cast<const wchar_t*>(wParam);
        self->m_notices.push_back(notice);
        AppendEngineLog(NoticeLine(notice));
        if (self->m_hook)
            self->m_hook(notice);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

namespace {

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(hwnd);
    return TRUE;
}

} // namespace

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void PumpPending() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        PumpPending();
        if (done())
            return true;
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs)
            return false;
        // Some conditions change on another thread without a message for
        // this one (the engine's own thread): look again now and then.
        const DWORD slice = std::min<DWORD>(timeoutMs - elapsed, 20);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, slice, QS_ALLINPUT);
    }
}

} // namespace mediatest
