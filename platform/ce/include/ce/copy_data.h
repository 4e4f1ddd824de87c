// WM_COPYDATA sends between the unit's programs.
#pragma once

#include <windows.h>

namespace ce {

// Sends WM_COPYDATA {code, size, data} with wParam to the window and waits
// at most timeoutMs for it to be handled; a hung receiver is not waited
// for (SMTO_ABORTIFHUNG). SendNotifyMessageW and PostMessageW refuse
// WM_COPYDATA on Win32 (error 1159), so every such send of the unit goes
// through here, from the thread that owns the data. True when the
// receiver handled it; *result (optional) then holds its answer. A NULL
// window sends nothing and returns false.
bool SendCopyData(HWND target, WPARAM wParam, ULONG_PTR code, const void* data, DWORD size,
                  UINT timeoutMs, LRESULT* result = nullptr);

} // namespace ce
