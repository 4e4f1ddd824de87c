// Stand-in for the TPEG decoder from elsewhere ("tpegparser"): a hidden
// window that takes the gathered TPEG packets as WM_COPYDATA (dwData 0;
// wParam 1 from the DMB program, 0 from the traffic shell) and logs each.
#include "standin_window.h"

#include "common/window_titles.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = ipc::title::TPEG_DECODER;
    behaviour.startVisible = false;
    return standin::Run(instance, commandLine, behaviour);
}
