// The popup kind on the command line: each argument is read with "%d";
// an argument that does not start with a number leaves the kind as it was.
#pragma once

#include <cstdint>

void ReadPopupKind(const wchar_t* argument, int32_t& kind);
