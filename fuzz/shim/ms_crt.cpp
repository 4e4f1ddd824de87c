// The Microsoft C library's extras over the standard wide-text functions
// (the shim's own for a 16-bit wchar_t, the C library's otherwise).
#include <shim_crt.h>

#include <cstdlib>
#include <cwctype>
#include <cctype>
#include <string>

namespace {

wint_t Lower(wchar_t c) {
    return std::towlower(static_cast<wint_t>(c));
}

// A path or mode as the host opens it: UTF-8.
std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text != 0; ++text) {
        const uint32_t c = static_cast<uint32_t>(*text) & 0xFFFF;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

extern "C" {

int _wtoi(const wchar_t* text) {
    return static_cast<int>(std::wcstol(text, nullptr, 10));
}

long _wtol(const wchar_t* text) {
    return std::wcstol(text, nullptr, 10);
}

int64_t _wtoi64(const wchar_t* text) {
    return static_cast<int64_t>(std::wcstoll(text, nullptr, 10));
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        const wint_t x = Lower(*a), y = Lower(*b);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const wint_t x = Lower(a[i]), y = Lower(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
    return 0;
}

int _stricmp(const char* a, const char* b) {
    return _strnicmp(a, b, static_cast<size_t>(-1));
}

int _strnicmp(const char* a, const char* b, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
    return 0;
}

FILE* _wfopen(const wchar_t* path, const wchar_t* mode) {
    return std::fopen(Narrow(path).c_str(), Narrow(mode).c_str());
}

[[noreturn]] static void InvalidParameter(const char* function, size_t units) {
    std::fprintf(stderr, "%s: the text does not fit %zu units\n", function, units);
    std::abort();
}

int vswprintf_s(wchar_t* out, size_t units, const wchar_t* format, va_list args) {
    const int written = std::vswprintf(out, units, format, args);
    if (written < 0)
        InvalidParameter("vswprintf_s", units);
    return written;
}

int swprintf_s(wchar_t* out, size_t units, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = vswprintf_s(out, units, format, args);
    va_end(args);
    return written;
}

int _vscwprintf(const wchar_t* format, va_list args) {
    // Grown until the text fits: the formatter reports only that it did not.
    std::wstring buffer(256, L'\0');
    for (;;) {
        va_list copy;
        va_copy(copy, args);
        const int written = std::vswprintf(&buffer[0], buffer.size(), format, copy);
        va_end(copy);
        if (written >= 0)
            return written;
        if (buffer.size() > (64u << 20))
            return -1;
        buffer.resize(buffer.size() * 2);
    }
}

errno_t wcsncpy_s(wchar_t* out, size_t units, const wchar_t* text, size_t count) {
    if (out == nullptr || units == 0 || text == nullptr)
        InvalidParameter("wcsncpy_s", units);
    size_t length = 0;
    while ((count == _TRUNCATE || length < count) && text[length] != 0)
        ++length;
    if (length >= units) {
        if (count != _TRUNCATE)
            InvalidParameter("wcsncpy_s", units);
        length = units - 1;
        std::wmemcpy(out, text, length);
        out[length] = 0;
        return STRUNCATE;
    }
    std::wmemcpy(out, text, length);
    out[length] = 0;
    return 0;
}

errno_t wcscpy_s(wchar_t* out, size_t units, const wchar_t* text) {
    if (out == nullptr || units == 0 || text == nullptr || std::wcslen(text) >= units)
        InvalidParameter("wcscpy_s", units);
    std::wmemcpy(out, text, std::wcslen(text) + 1);
    return 0;
}

int _vsnwprintf(wchar_t* out, size_t units, const wchar_t* format, va_list args) {
    return std::vswprintf(out, units, format, args);
}

int _snwprintf(wchar_t* out, size_t units, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = _vsnwprintf(out, units, format, args);
    va_end(args);
    return written;
}

} // extern "C"
