#include "app/single_instance.h"

namespace {

HANDLE g_hInstanceMutex = nullptr;

} // namespace

bool ClaimSingleInstance(LPCWSTR title) {
    g_hInstanceMutex = CreateMutexW(nullptr, FALSE, title);
    if (g_hInstanceMutex && GetLastError() != ERROR_ALREADY_EXISTS)
        return true;
    if (g_hInstanceMutex) {
        CloseHandle(g_hInstanceMutex);
        g_hInstanceMutex = nullptr;
    }
    // The running instance is only told; the controller decides what is
    // shown.
    HWND running = FindWindowW(nullptr, title);
    if (running)
        SendMessageW(running, WM_SIZE, 1, 0);
    return false;
}

void ReleaseSingleInstance() {
    if (g_hInstanceMutex) {
        CloseHandle(g_hInstanceMutex);
        g_hInstanceMutex = nullptr;
    }
}
