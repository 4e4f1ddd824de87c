#include "testing/wait.h"

namespace test_support {

namespace {

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

bool WaitFor(const std::function<bool()>& condition, DWORD limitMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        if (condition())
            return true;
        if (GetTickCount() - start >= limitMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

void PumpFor(DWORD ms) {
    WaitFor([] { return false; }, ms);
}

HWND WaitForWindow(const wchar_t* title, DWORD limitMs) {
    HWND found = nullptr;
    WaitFor([&] { return (found = FindWindowW(nullptr, title)) != nullptr; }, limitMs);
    return found;
}

bool WaitUntilGone(const wchar_t* title, DWORD limitMs) {
    return WaitFor([&] { return FindWindowW(nullptr, title) == nullptr; }, limitMs);
}

bool WaitUntilVisible(HWND window, DWORD limitMs) {
    return WaitFor([&] { return IsWindowVisible(window) != FALSE; }, limitMs);
}

} // namespace test_support
