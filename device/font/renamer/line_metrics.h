// The font's line height as GDI measures it: a font created with a
// positive height maps that height onto the OS/2 table's Windows ascent
// plus descent, so raising those draws every glyph smaller in the same
// cell (the baseline stays where it was).
#pragma once

#include "sfnt_file.h"

#include <string>

// Scales the OS/2 Windows ascent and descent and the hhea ascender and
// descender by `percent` (100 to 200). False with a reason when a table
// is missing, too short, or a value would leave its field.
bool ScaleLineHeight(SfntFile& font, int percent, std::string& error);
