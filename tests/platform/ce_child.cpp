// The child program of the CE layer's process tests (see ce_child_protocol.h).
#include "ce_child_protocol.h"

#include <ce/debug.h>
#include <ce/ready_probe.h>
#include <ce/shared_surface.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

std::wstring Variable(const wchar_t* name) {
    wchar_t value[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return (length == 0 || length >= MAX_PATH) ? std::wstring() : std::wstring(value, length);
}

int Report(const wchar_t* commandLine) {
    std::wstring report = commandLine;
    report.push_back(L'\0');
    report += GetCommandLineW();
    HANDLE file = CreateFileW(Variable(ce_child::kReportVariable).c_str(), GENERIC_WRITE, 0,
                              nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    DWORD written = 0;
    const DWORD bytes = static_cast<DWORD>(report.size() * sizeof(wchar_t));
    const bool ok = WriteFile(file, report.data(), bytes, &written, nullptr) && written == bytes;
    CloseHandle(file);
    return ok ? 0 : 3;
}

int Log() {
    for (int line = 0; line < ce_child::kLogLines; ++line)
        NKDbgPrintfW(L"child %lu line %d\n", GetCurrentProcessId(), line);
    return 0;
}

// Opens the surface of the record as the photo viewer does, copies it into
// a bitmap of this process and answers with the copy's colour at (x, y).
LRESULT AnswerProbe(const COPYDATASTRUCT* record) {
    if (record->dwData != ce_child::kProbeCode || record->cbData != sizeof(ce_child::ProbeRecord))
        return CLR_INVALID;
    ce_child::ProbeRecord probe;
    memcpy(&probe, record->lpData, sizeof(probe));
    ce::SharedSurfaceView view;
    if (!view.Open(probe.surfaceToken))
        return CLR_INVALID;
    HDC copy = CreateCompatibleDC(view.GetDC());
    HBITMAP bitmap = CreateCompatibleBitmap(view.GetDC(), view.Width(), view.Height());
    HGDIOBJ old = SelectObject(copy, bitmap);
    COLORREF colour = CLR_INVALID;
    if (BitBlt(copy, 0, 0, view.Width(), view.Height(), view.GetDC(), 0, 0, SRCCOPY))
        colour = GetPixel(copy, probe.x, probe.y);
    SelectObject(copy, old);
    DeleteObject(bitmap);
    DeleteDC(copy);
    return colour;
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == ce::ReadyProbeMessage())
        return ce::AnswerReadyProbe(wParam, lParam);
    switch (msg) {
    case WM_COPYDATA:
        return AnswerProbe(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case WM_TIMER: // a test that never closes the window does not leave it behind
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// The rest of a slow start: a send to the starter, a while of serving
// what is sent to this thread (as a thread does while it waits for its own
// send's answer), then the init code.
void FinishSlowStart() {
    const auto starter = reinterpret_cast<HWND>(static_cast<uintptr_t>(
        std::wcstoul(Variable(ce_child::kStarterVariable).c_str(), nullptr, 10)));
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutW(starter, ce_child::kStartSendMessage, 0, 0,
                                              SMTO_NORMAL, 10000, &result) != 0;
    const DWORD start = GetTickCount();
    for (DWORD waited = 0; waited < ce_child::kSlowStartMs; waited = GetTickCount() - start) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ce_child::kSlowStartMs - waited,
                                  QS_SENDMESSAGE);
        MSG sent;
        PeekMessageW(&sent, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    PostMessageW(starter, ce_child::kInitCodeMessage, answered ? 1 : 0, 0);
}

int Window(HINSTANCE instance, bool slowStart) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"CeChildWindow";
    if (!RegisterClassW(&windowClass))
        return 4;
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, Variable(ce_child::kTitleVariable).c_str(),
                        WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 5;
    constexpr UINT kLifetimeMs = 60000;
    SetTimer(window, 1, kLifetimeMs, nullptr);
    if (slowStart)
        FinishSlowStart();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    const std::wstring mode = Variable(ce_child::kModeVariable);
    if (mode == L"report")
        return Report(commandLine);
    if (mode == L"log")
        return Log();
    if (mode == L"window" || mode == L"slowstart")
        return Window(instance, mode == L"slowstart");
    return 1;
}
