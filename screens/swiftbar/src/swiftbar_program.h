// The quick bar program: its place among the GUI programs (title, no init
// code, a style-0 frame), its image table, and its start, which shows the
// bar only over the navigation screen.
#pragma once

#include "app/gui_app.h"
#include "app/gui_program.h"

class CUL2DImageTable;

extern const CGuiProgram kSwiftbarProgram;
extern CUL2DImageTable g_swiftbarImages;

class CSwiftbarApp : public CGuiApp {
  public:
    CSwiftbarApp();

    // Notes whether the navigation is in front before the bar takes the
    // foreground, starts as every GUI program does, then moves the bar to
    // the top left and shows it, or hides it to let its timers close it.
    BOOL InitInstance() override;
};
