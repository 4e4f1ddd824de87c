// Checks of the program's own invariants (a table indexed by an enum, a
// service that must have been given). A broken one is a programming error,
// not bad input: it is logged with its file and line through the kernel
// debug print, and the program goes on, as the unit's release build does.
#pragma once

namespace ce {

// Logs "ASSERT failed: <expression> at <file>(<line>)".
void ReportAssertFailure(const char* expression, const char* file, int line);

} // namespace ce

// True when the condition holds; logs and gives false when it does not,
// so a caller can also leave the broken path: if (!HU_ASSERT(p)) return;
#define HU_ASSERT(condition)                                                                       \
    ((condition) ? true : (::ce::ReportAssertFailure(#condition, __FILE__, __LINE__), false))
