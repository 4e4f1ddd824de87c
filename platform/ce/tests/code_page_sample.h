// "한글" as the unit's 8-bit texts carry it (code page 949), and whether
// the ANSI code page of this process reads it back as the two syllables.
#pragma once

#include <windows.h>

#include <cwchar>

constexpr char kHangulCp949[] = "\xC7\xD1\xB1\xDB";
constexpr wchar_t kHangulWide[] = L"\xD55C\xAE00";

inline bool AnsiSampleIsHangul() {
    wchar_t wide[8] = {};
    const int length = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, kHangulCp949, -1, wide,
                                           static_cast<int>(sizeof(wide) / sizeof(wide[0])));
    return length == 3 && std::wcscmp(wide, kHangulWide) == 0;
}
