#include "debug_log.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

namespace avplay {

void DebugPrint(const wchar_t* format, ...) {
    wchar_t text[1024];
    va_list args;
    va_start(args, format);
    const int length = _vsnwprintf(text, sizeof(text) / sizeof(text[0]) - 1, format, args);
    va_end(args);
    text[sizeof(text) / sizeof(text[0]) - 1] = 0;
    if (length != 0)
        OutputDebugStringW(text);
}

} // namespace avplay
