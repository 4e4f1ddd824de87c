#include "Diagnostics.h"

#include "mfc/AfxCore.h"

#include <cstdio>

namespace afx {

void ReportFailure(const char* what) {
    const DWORD error = GetLastError();
    char line[256];
    snprintf(line, sizeof(line), "mfc: %s failed (error %lu)\n", what,
             static_cast<unsigned long>(error));
    fputs(line, stderr);
    fflush(stderr);
    OutputDebugStringA(line);
    SetLastError(error);
}

} // namespace afx
