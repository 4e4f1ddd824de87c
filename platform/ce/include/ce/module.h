// Windows CE's wide export lookup.
#pragma once

#include <windows.h>

// GetProcAddress with a wide export name (or an ordinal made with
// MAKEINTRESOURCEW). Export names are ASCII; a name with another character
// fails with ERROR_PROC_NOT_FOUND.
FARPROC GetProcAddressW(HMODULE module, LPCWSTR procName);
