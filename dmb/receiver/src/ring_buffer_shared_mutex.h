// The handle of the mutex shared by every ring of the process, null while
// there is none. For tests that follow its life.
#pragma once

#include <windows.h>

namespace dmb {

HANDLE RingBufferSharedMutex();

} // namespace dmb
