// The DMB program: its place among the GUI programs (title "DMB_WINDOW",
// created hidden, shown by the controller; its init code posted by its own
// start-up, after the tuner and the screen), its image table and the
// split-view start flag its command line leaves.
#pragma once

#include "app/gui_program.h"

class CUL2DImageTable;

namespace dmb {

extern const CGuiProgram kDmbProgram;
extern CUL2DImageTable g_dmbImages;

// False when the command line was "0" (or not a number).
bool SplitViewStartAllowed();

} // namespace dmb
