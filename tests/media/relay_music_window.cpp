#include "relay_music_window.h"

#include "common/message_names.h"
#include "common/window_titles.h"

#include <ce/copy_data.h>

namespace relaytest {

namespace {

constexpr wchar_t kClassName[] = L"RelayMusicWindow";

HWND Controller() {
    return FindWindowW(nullptr, ipc::title::CONTROLLER);
}

} // namespace

RelayMusicWindow::RelayMusicWindow() {
    m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    m_controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    // A second window of the test finds the class registered already.
    if (RegisterClassW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return;
    m_hwnd = CreateWindowExW(0, kClassName, ipc::title::MUSIC, WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, wc.hInstance, this);
}

RelayMusicWindow::~RelayMusicWindow() {
    if (m_hwnd != nullptr)
        DestroyWindow(m_hwnd);
}

bool RelayMusicWindow::PostToController(WPARAM code, LPARAM argument) {
    HWND controller = Controller();
    return controller != nullptr && PostMessageW(controller, m_guiToController, code, argument);
}

bool RelayMusicWindow::SendToController(WPARAM code, LPARAM argument) {
    HWND controller = Controller();
    DWORD_PTR answer = 0;
    return controller != nullptr &&
           SendMessageTimeoutW(controller, m_guiToController, code, argument, SMTO_NORMAL,
                               kSendLimitMs, &answer) != 0;
}

bool RelayMusicWindow::CopyToController(uint32_t code, const void* data, uint32_t size) {
    return ce::SendCopyData(Controller(), m_guiToController, code, data, size, kSendLimitMs);
}

LRESULT CALLBACK RelayMusicWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<RelayMusicWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self != nullptr) {
        if (message == self->m_controllerToGui) {
            self->m_received.push_back({false, wParam, lParam, 0, {}});
            return 0;
        }
        if (message == WM_COPYDATA && wParam == self->m_controllerToGui && lParam != 0) {
            const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            const auto* bytes = static_cast<const uint8_t*>(record->lpData);
            std::vector<uint8_t> copy;
            if (bytes != nullptr)
                copy.assign(bytes, bytes + record->cbData);
            self->m_received.push_back(
                {true, 0, 0, static_cast<uint32_t>(record->dwData), std::move(copy)});
            return TRUE;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool PumpUntil(const std::function<bool()>& done, DWORD limitMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done())
            return true;
        const DWORD waited = GetTickCount() - start;
        if (waited >= limitMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, limitMs - waited < 50 ? limitMs - waited : 50,
                                  QS_ALLINPUT);
    }
}

} // namespace relaytest
