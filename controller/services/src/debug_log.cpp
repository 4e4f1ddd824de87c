#include "services/debug_log.h"

#include "ce/debug.h"

#include <cstdarg>
#include <cstdio>

namespace controller {

void DebugLog(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    NKDbgPrintfW(L"%hs", line);
}

} // namespace controller
