// The photo viewer: its place among the GUI programs (title, shown at
// start, init code 36, the unit's font) and its image table.
#pragma once

#include "app/gui_program.h"

class CUL2DImageTable;

extern const CGuiProgram kPhotoProgram;
extern CUL2DImageTable g_photoImages;
