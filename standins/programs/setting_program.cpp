// Stand-in for the settings program from elsewhere ("SETTING_WINDOW"). The
// controller starts it at boot and brings it up when the user asks for the
// settings; it starts hidden, tells the controller it is up (SET_GUI_INIT
// with its window), logs the records and answers it gets, and closes on
// WM_CLOSE.
#include "standin_window.h"

#include "common/message_codes.h"
#include "common/window_titles.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = ipc::title::SETTING;
    behaviour.startVisible = false;
    behaviour.onCreate = [](HWND hwnd) {
        standin::PostToController(ipc::gui_to_controller::SET_GUI_INIT,
                                  static_cast<LPARAM>(reinterpret_cast<uintptr_t>(hwnd)));
    };
    return standin::Run(instance, commandLine, behaviour);
}
