// The CE kernel's debug print, dropped: with the host's 32-bit wchar_t the
// unit's wide formats cannot be read as the unit reads them.
#include <windows.h>

void NKDbgPrintfW(LPCWSTR, ...) {}
