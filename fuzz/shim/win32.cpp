// The Win32 calls of the shim, as Win32 documents them for the inputs the
// readers give: counting calls (a null or zero-sized output), a short
// output buffer, -1 for a zero-terminated input, and invalid input with
// and without MB_ERR_INVALID_CHARS.
#include <windows.h>

#include <cstdlib>
#include <cwctype>
#include <vector>

namespace {

thread_local DWORD g_lastError = ERROR_SUCCESS;

constexpr uint16_t kReplacement = 0xFFFD;
constexpr uint16_t kAnsiDefault = u'?';

void PutCodePoint(uint32_t c, std::vector<uint16_t>& out) {
    if (c < 0x10000) {
        out.push_back(static_cast<uint16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<uint16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
}

// One UTF-8 sequence at text[i]; false for an invalid or cut sequence,
// which then counts as its first byte alone.
bool DecodeUtf8(const uint8_t* text, size_t size, size_t& i, uint32_t& c) {
    const uint8_t lead = text[i];
    size_t length;
    uint32_t minimum;
    if (lead < 0x80) {
        c = lead;
        ++i;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, c = lead & 0x07;
    } else {
        ++i;
        return false;
    }
    if (size - i < length) {
        ++i;
        return false;
    }
    for (size_t k = 1; k < length; ++k) {
        const uint8_t next = text[i + k];
        if ((next & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += length;
    return true;
}

bool IsKoreanLead(uint8_t b) {
    return b >= 0x81 && b <= 0xFE;
}

bool IsKoreanTrail(uint8_t b) {
    return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

// False on invalid input when invalid input must fail.
bool Decode(UINT codePage, DWORD flags, const uint8_t* text, size_t size,
            std::vector<uint16_t>& out) {
    const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
    for (size_t i = 0; i < size;) {
        if (codePage == CP_UTF8) {
            uint32_t c = 0;
            if (!DecodeUtf8(text, size, i, c)) {
                if (strict)
                    return false;
                c = kReplacement;
            }
            PutCodePoint(c, out);
            continue;
        }
        const uint8_t b = text[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
        } else if (IsKoreanLead(b) && i + 1 < size && IsKoreanTrail(text[i + 1])) {
            const uint32_t pair = (b - 0x81u) * 0xBE + (text[i + 1] - 0x41u);
            out.push_back(static_cast<uint16_t>(0xAC00 + pair % 11172));
            i += 2;
        } else {
            if (strict)
                return false;
            out.push_back(kAnsiDefault);
            ++i;
        }
    }
    return true;
}

bool KnownCodePage(UINT codePage) {
    return codePage == CP_ACP || codePage == CP_UTF8;
}

} // namespace

DWORD GetLastError() {
    return g_lastError;
}

void SetLastError(DWORD error) {
    g_lastError = error;
}

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* text, int bytes, wchar_t* out,
                        int units) {
    if (!KnownCodePage(codePage) || text == nullptr || bytes == 0 || bytes < -1 || units < 0 ||
        (units > 0 && out == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const auto* input = reinterpret_cast<const uint8_t*>(text);
    size_t size = static_cast<size_t>(bytes);
    if (bytes == -1) {
        size = 0;
        while (input[size] != 0)
            ++size;
        ++size; // the terminator is converted too
    }
    std::vector<uint16_t> decoded;
    if (!Decode(codePage, flags, input, size, decoded)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    if (units == 0)
        return static_cast<int>(decoded.size());
    if (decoded.size() > static_cast<size_t>(units)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    for (size_t i = 0; i < decoded.size(); ++i)
        out[i] = static_cast<wchar_t>(decoded[i]);
    return static_cast<int>(decoded.size());
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* text, int units, char* out,
                        int bytes, const char* defaultChar, BOOL* usedDefault) {
    if (!KnownCodePage(codePage) || text == nullptr || units == 0 || units < -1 || bytes < 0 ||
        (bytes > 0 && out == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t size = static_cast<size_t>(units);
    if (units == -1) {
        size = 0;
        while (text[size] != 0)
            ++size;
        ++size;
    }
    std::vector<char> encoded;
    bool defaulted = false;
    for (size_t i = 0; i < size; ++i) {
        uint32_t c = static_cast<uint16_t>(text[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < size &&
            static_cast<uint16_t>(text[i + 1]) >= 0xDC00 &&
            static_cast<uint16_t>(text[i + 1]) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint16_t>(text[++i]) - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;
        }
        if (c < 0x80) {
            encoded.push_back(static_cast<char>(c));
        } else if (codePage != CP_UTF8) {
            encoded.push_back(defaultChar != nullptr ? *defaultChar : '?');
            defaulted = true;
        } else if (c < 0x800) {
            encoded.push_back(static_cast<char>(0xC0 | (c >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            encoded.push_back(static_cast<char>(0xE0 | (c >> 12)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            encoded.push_back(static_cast<char>(0xF0 | (c >> 18)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    if (usedDefault != nullptr)
        *usedDefault = defaulted ? TRUE : FALSE;
    if (bytes == 0)
        return static_cast<int>(encoded.size());
    if (encoded.size() > static_cast<size_t>(bytes)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    for (size_t i = 0; i < encoded.size(); ++i)
        out[i] = encoded[i];
    return static_cast<int>(encoded.size());
}

int lstrlenW(const wchar_t* text) {
    if (text == nullptr)
        return 0;
    int length = 0;
    while (text[length] != 0)
        ++length;
    return length;
}

int lstrcmpiW(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        const wint_t x = std::towlower(static_cast<wint_t>(static_cast<uint16_t>(*a)));
        const wint_t y = std::towlower(static_cast<wint_t>(static_cast<uint16_t>(*b)));
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

void OutputDebugStringW(const wchar_t*) {}

void OutputDebugStringA(const char*) {}

void* CoTaskMemAlloc(size_t bytes) {
    return std::malloc(bytes);
}

void CoTaskMemFree(void* block) {
    std::free(block);
}

DWORD GetModuleFileNameW(HMODULE, wchar_t* out, DWORD units) {
    static const char16_t kPath[] = u"\\ResidentFlash\\System\\Program.exe";
    const DWORD length = sizeof(kPath) / sizeof(kPath[0]) - 1;
    if (units == 0)
        return 0;
    const DWORD copied = length < units ? length : units - 1;
    for (DWORD i = 0; i < copied; ++i)
        out[i] = static_cast<wchar_t>(kPath[i]);
    out[copied] = 0;
    if (copied < length) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return units;
    }
    return length;
}

int LoadStringW(HINSTANCE, UINT, LPWSTR out, int units) {
    if (out != nullptr && units > 0)
        out[0] = 0;
    return 0;
}

DWORD CharUpperBuffW(wchar_t* text, DWORD units) {
    for (DWORD i = 0; i < units; ++i)
        text[i] = static_cast<wchar_t>(
            std::towupper(static_cast<wint_t>(static_cast<uint16_t>(text[i]))));
    return units;
}

DWORD CharLowerBuffW(wchar_t* text, DWORD units) {
    for (DWORD i = 0; i < units; ++i)
        text[i] = static_cast<wchar_t>(
            std::towlower(static_cast<wint_t>(static_cast<uint16_t>(text[i]))));
    return units;
}
