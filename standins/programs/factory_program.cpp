// Stand-in for the factory program from elsewhere, which the controller
// starts when the settings program switches to factory mode; it shows
// itself and closes on WM_CLOSE.
#include "standin_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = L"FACTORY";
    return standin::Run(instance, commandLine, behaviour);
}
