// The library's debug output (the unit's kernel debug print).
#pragma once

namespace avplay {

void DebugPrint(const wchar_t* format, ...);

} // namespace avplay
