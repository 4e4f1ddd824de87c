// Sends between the unit's programs that never wait long on the receiver.
#pragma once

#include <windows.h>

namespace ce {

// Sends the message and waits at most timeoutMs for the receiver to handle
// it; a receiver that stopped answering (SMTO_ABORTIFHUNG) is not waited
// for at all. To HWND_BROADCAST every top-level window gets it in turn,
// each waited for within the same bound, so one hung window anywhere costs
// the caller at most timeoutMs and the others still handle it before the
// call returns. True when the receiver handled it in time; *result
// (optional) then holds its answer.
bool SendBounded(HWND target, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs,
                 LRESULT* result = nullptr);

} // namespace ce
