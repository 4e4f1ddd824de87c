// The movie program: its place among the GUI programs (title, shown at
// start, init code 173, the unit's font) and its image table.
#pragma once

#include "app/gui_program.h"

class CUL2DImageTable;

extern const CGuiProgram kMovieProgram;
extern CUL2DImageTable g_movieImages;
