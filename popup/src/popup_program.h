// The popup program: its place among the GUI programs (title, shown at
// start, no init code, its own command-line reader), its image table and
// the kind it was started with.
#pragma once

#include "app/gui_program.h"

#include <cstdint>

class CUL2DImageTable;

extern const CGuiProgram kPopupProgram;
extern CUL2DImageTable g_popupImages;

// The kind named on the command line, the last argument that reads as a
// number; 0 without one.
int32_t PopupStartKind();
