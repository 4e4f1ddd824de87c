// The lock shared by every ring of the process while it is taken up (from
// a Create until the next Destroy), null while it is not. For tests that
// follow its life.
#pragma once

#include <windows.h>

namespace dmb {

CRITICAL_SECTION* RingBufferSharedLock();

} // namespace dmb
