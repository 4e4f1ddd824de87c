// The main menu program: its place among the GUI programs (title, hidden
// start, init code) and its image table.
#pragma once

#include "app/gui_program.h"

class CUL2DImageTable;

extern const CGuiProgram kHubdeckProgram;
extern CUL2DImageTable g_hubdeckImages;
