// The CE kernel's debug print: formatted as on the unit (the Microsoft
// library's wide formats) and dropped, so a format that reads past its
// arguments or a text without its terminator is still seen.
#include <windows.h>

#include <cstdarg>

int ShimFormatMicrosoft(wchar_t* out, size_t units, const wchar_t* format, va_list args);

void NKDbgPrintfW(LPCWSTR format, ...) {
    va_list args;
    va_start(args, format);
    ShimFormatMicrosoft(nullptr, 0, format, args);
    va_end(args);
}
