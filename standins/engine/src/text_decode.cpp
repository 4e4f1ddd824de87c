#include "text_decode.h"

#include <windows.h>

namespace ciplsim {

std::wstring Latin1ToWide(const uint8_t* bytes, size_t length) {
    std::wstring text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i)
        text.push_back(static_cast<wchar_t>(bytes[i]));
    return text;
}

namespace {

std::wstring CodePageToWide(UINT codePage, DWORD flags, const uint8_t* bytes, size_t length,
                            bool* ok) {
    *ok = true;
    if (length == 0)
        return std::wstring();
    const int units = MultiByteToWideChar(codePage, flags, reinterpret_cast<const char*>(bytes),
                                          static_cast<int>(length), nullptr, 0);
    if (units <= 0) {
        *ok = false;
        return std::wstring();
    }
    std::wstring text(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(codePage, flags, reinterpret_cast<const char*>(bytes),
                        static_cast<int>(length), &text[0], units);
    return text;
}

} // namespace

std::wstring Utf8ToWide(const uint8_t* bytes, size_t length) {
    bool ok = false;
    return CodePageToWide(CP_UTF8, 0, bytes, length, &ok);
}

std::wstring Utf16ToWide(const uint8_t* bytes, size_t length, bool bigEndian) {
    size_t start = 0;
    if (length >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        bigEndian = false;
        start = 2;
    } else if (length >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        bigEndian = true;
        start = 2;
    }
    std::wstring text;
    for (size_t i = start; i + 1 < length; i += 2) {
        const wchar_t unit = bigEndian ? static_cast<wchar_t>((bytes[i] << 8) | bytes[i + 1])
                                       : static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
        text.push_back(unit);
    }
    return text;
}

std::wstring TextFileToWide(const uint8_t* bytes, size_t length) {
    if (length >= 2 &&
        ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)))
        return Utf16ToWide(bytes, length, false);
    if (length >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        return Utf8ToWide(bytes + 3, length - 3);
    bool ok = false;
    std::wstring text = CodePageToWide(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, length, &ok);
    if (ok)
        return text;
    return CodePageToWide(CP_ACP, 0, bytes, length, &ok);
}

std::wstring TrimRight(const std::wstring& text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == 0 || text[end - 1] == L' ' || text[end - 1] == L'\r' ||
                       text[end - 1] == L'\n' || text[end - 1] == L'\t'))
        --end;
    return text.substr(0, end);
}

} // namespace ciplsim
