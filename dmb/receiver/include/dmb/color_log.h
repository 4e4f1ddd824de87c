// The traffic shell's coloured debug lines: ESC "[" colour "m", " [TS]",
// the text, a blank, the reset escape and CR LF, as one kernel debug line.
#pragma once

#include <string>

namespace dmb {

constexpr int kColorError = 31; // red
constexpr int kColorInfo = 32;  // green

// Texts are cut at 511 characters.
void ColorMsg(int colour, const wchar_t* format, ...);

// The line ColorMsg writes for an already formatted text.
std::wstring ColorLine(int colour, const std::wstring& text);

} // namespace dmb
