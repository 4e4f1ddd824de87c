// The kernel debug print of Windows CE.
#pragma once

#include <windows.h>

// Formats one debug text and writes it, unchanged (no line end is added),
// to three places:
//   - the program's debug output (OutputDebugStringW) while a debugger is
//     attached (without one, Wine's debug output costs tens of
//     microseconds a line and reaches no one);
//   - stderr, as UTF-8, with one unbuffered write per call, so every line
//     written before a kill survives it;
//   - when the environment variable HEADUNIT_DEBUG_LOG names a file, that
//     file (UTF-8, appended; opened shared, so several processes can write
//     one log, each call landing whole).
// Formats follow Microsoft's wide printf, as on the unit: %s and %ls take
// wide strings, %hs a narrow one. Safe to call from any thread.
void NKDbgPrintfW(LPCWSTR format, ...);
