// Stand-in for the screen saver from elsewhere ("SCREENSAVER"), started
// with the slide interval as its command line; it covers the screen until
// the controller closes it with WM_CLOSE.
#include "standin_window.h"

#include "common/window_titles.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = ipc::title::SCREENSAVER;
    return standin::Run(instance, commandLine, behaviour);
}
