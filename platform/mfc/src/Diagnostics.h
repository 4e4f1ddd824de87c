// Reports a failed Win32 call of the layer on stderr and the debug
// output, with the thread's last error. The layer never fails silently.
#pragma once

namespace afx {

void ReportFailure(const char* what);

} // namespace afx
