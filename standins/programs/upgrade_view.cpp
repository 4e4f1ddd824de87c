// Stand-in for the upgrade viewer from elsewhere ("UPGRADE_WINDOW"); it
// shows itself and closes on WM_CLOSE.
#include "standin_window.h"

#include "common/window_titles.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = ipc::title::UPGRADE;
    return standin::Run(instance, commandLine, behaviour);
}
