// One running instance per program, guarded by a mutex named after the
// program's window title.
#pragma once

#include <windows.h>

// Creates the mutex and keeps its handle for the life of the process.
// When it exists already (or cannot be made), sends WM_SIZE with wParam 1
// and lParam 0 to the window of that title, which is the running instance,
// and returns false: this instance must end without a window.
bool ClaimSingleInstance(LPCWSTR title);
// Gives the mutex back, for a start that fails after claiming it.
void ReleaseSingleInstance();
