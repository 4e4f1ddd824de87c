#include "dmb/color_log.h"

#include <ce/debug.h>

#include <cstdarg>
#include <cwchar>

namespace dmb {

namespace {

constexpr size_t kTextCharacters = 512;

} // namespace

std::wstring ColorLine(int colour, const std::wstring& text) {
    return L"\x1b[" + std::to_wstring(colour) + L"m [TS]" + text + L" \x1b[0m\r\n";
}

void ColorMsg(int colour, const wchar_t* format, ...) {
    wchar_t text[kTextCharacters];
    va_list args;
    va_start(args, format);
    const int length = _vsnwprintf(text, kTextCharacters - 1, format, args);
    va_end(args);
    text[kTextCharacters - 1] = L'\0';
    if (length < 0 && text[0] == L'\0')
        return;
    NKDbgPrintfW(L"%s", ColorLine(colour, text).c_str());
}

} // namespace dmb
