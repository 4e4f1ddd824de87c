// The AV input program: its place among the GUI programs (title, shown
// start, init code) and its image table.
#pragma once

#include "app/gui_program.h"

class CUL2DImageTable;

extern const CGuiProgram kTelmoProgram;
extern CUL2DImageTable g_telmoImages;
