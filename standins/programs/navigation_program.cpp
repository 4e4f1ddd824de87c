// Stand-in for the navigation program from elsewhere ("QARVI"), on the SD
// card. It takes the controller's commands as WM_COPYDATA (wParam 0,
// dwData the command), closes on NAV_CLOSE or WM_CLOSE, and broadcasts on
// "KVL_MSG_BROADCAST" that it is in front once its window is first shown
// (BM_NAV_SHOWN) and that it is gone when its window is destroyed
// (BM_NOTIFY_DESTROY). The broadcasts are posted, so a busy window cannot
// hold the navigation up.
#include "standin_window.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

namespace {

// Sent to itself so the first broadcast follows the show that caused it.
constexpr UINT kBroadcastShown = WM_APP + 1;

bool g_shownOnce = false;

void Broadcast(WPARAM code) {
    standin::LogLine("broadcast %lu", static_cast<unsigned long>(code));
    PostMessageW(HWND_BROADCAST, standin::RegisteredMessages().kvlBroadcast, code, 0);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = ipc::title::NAVIGATION;
    behaviour.onCreate = [](HWND hwnd) {
        if (IsWindowVisible(hwnd)) {
            g_shownOnce = true;
            PostMessageW(hwnd, kBroadcastShown, 0, 0);
        }
    };
    behaviour.onMessage = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                             LRESULT& result) {
        switch (message) {
        case WM_SHOWWINDOW:
            if (wParam && !g_shownOnce) {
                g_shownOnce = true;
                PostMessageW(hwnd, kBroadcastShown, 0, 0);
            }
            return false;
        case kBroadcastShown:
            Broadcast(ipc::nav_broadcast::BM_NAV_SHOWN);
            return true;
        case WM_COPYDATA: {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data && data->dwData == ipc::navigation_command::NAV_CLOSE)
                PostMessageW(hwnd, WM_CLOSE, 0, 0);
            result = TRUE;
            return true;
        }
        default:
            return false;
        }
    };
    behaviour.onDestroy = [](HWND) { Broadcast(ipc::nav_broadcast::BM_NOTIFY_DESTROY); };
    return standin::Run(instance, commandLine, behaviour);
}
