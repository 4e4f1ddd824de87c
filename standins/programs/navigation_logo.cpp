// Stand-in for the navigation's start logo from elsewhere: shown for a
// moment while the navigation program comes up, then gone by itself.
#include "standin_window.h"

namespace {
constexpr UINT_PTR kLogoTimer = 1;
constexpr UINT kLogoMs = 1000;
} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = L"QarviFakeLogo";
    behaviour.onCreate = [](HWND hwnd) { SetTimer(hwnd, kLogoTimer, kLogoMs, nullptr); };
    behaviour.onMessage = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
        if (message == WM_TIMER && wParam == kLogoTimer) {
            KillTimer(hwnd, kLogoTimer);
            DestroyWindow(hwnd);
            return true;
        }
        return false;
    };
    return standin::Run(instance, commandLine, behaviour);
}
