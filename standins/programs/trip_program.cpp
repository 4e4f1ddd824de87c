// Stand-in for the trip program from elsewhere, on the SD card. Its main
// window is "TRIP" (found as "Trip" too, titles compare without case); a
// second, hidden window carries the title the DMB and switch paths send
// their window control to. Both log TRIP_WINDOW_CONTROL. It tells the
// controller it started (WM_START_TRIP_WINDOW) and is ended by the
// controller with TerminateProcess.
#include "standin_window.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

namespace {

using ipc::trip::TRIP_WINDOW_CONTROL;
using ipc::trip::WM_START_TRIP_WINDOW;

LRESULT CALLBACK ControlWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TRIP_WINDOW_CONTROL) {
        standin::LogLine("message %u %lu %ld control-window", message,
                         static_cast<unsigned long>(wParam), static_cast<long>(lParam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void CreateControlWindow(HWND owner) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = ControlWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"HeadUnitStandin_TripControl";
    if (!RegisterClassW(&windowClass) ||
        !CreateWindowExW(0, windowClass.lpszClassName, ipc::title::TRIP_CONTROL, WS_POPUP, 0, 0, 1,
                         1, nullptr, nullptr, windowClass.hInstance, nullptr))
        standin::LogLine("no control window");
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = ipc::title::TRIP_PRESENCE;
    behaviour.startVisible = false;
    behaviour.onCreate = [](HWND hwnd) {
        CreateControlWindow(hwnd);
        if (HWND controller = FindWindowW(nullptr, ipc::title::CONTROLLER))
            PostMessageW(controller, WM_START_TRIP_WINDOW, 0, 0);
    };
    behaviour.onMessage = [](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
        if (message != TRIP_WINDOW_CONTROL)
            return false;
        standin::LogLine("message %u %lu %ld", message, static_cast<unsigned long>(wParam),
                         static_cast<long>(lParam));
        return true;
    };
    return standin::Run(instance, commandLine, behaviour);
}
