// The C library's wide-text functions for a 16-bit wchar_t, as the unit's
// library has them. The host's own count in 32-bit units, so every one a
// reader calls must be here (check-wide-imports refuses a target that
// still imports one). Formatted input and output take the integer,
// character and string conversions; a reader that asks for another one
// stops the run, so a missing conversion is never a silent pass.
#include <shim_crt.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <string>

static_assert(sizeof(wchar_t) == 2, "built with -fshort-wchar");

namespace {

[[noreturn]] void Unsupported(const char* function, wchar_t conversion) {
    std::fprintf(stderr, "%s: conversion %%%c is not in the fuzz shim\n", function,
                 static_cast<char>(conversion));
    std::abort();
}

bool IsSpace(wchar_t c) {
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

int DigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'z')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'Z')
        return c - L'A' + 10;
    return 99;
}

// strtol's parse: blanks, sign, "0x" for base 16 or 0, digits. The value
// wraps as an unsigned 64-bit number; `overflow` tells when it did.
const wchar_t* ParseInteger(const wchar_t* text, int base, size_t width, uint64_t& value,
                            bool& negative, bool& overflow, bool& any) {
    value = 0;
    negative = false;
    overflow = false;
    any = false;
    size_t used = 0;
    auto more = [&] { return used < width; };
    if (more() && (*text == L'+' || *text == L'-')) {
        negative = *text == L'-';
        ++text, ++used;
    }
    if ((base == 0 || base == 16) && more() && text[0] == L'0' &&
        (used + 1 < width && (text[1] == L'x' || text[1] == L'X')) && DigitValue(text[2]) < 16) {
        base = 16;
        text += 2, used += 2;
    } else if (base == 0) {
        base = more() && *text == L'0' ? 8 : 10;
    }
    while (more() && DigitValue(*text) < base) {
        const uint64_t next = value * static_cast<uint64_t>(base) + DigitValue(*text);
        if (next / static_cast<uint64_t>(base) != value)
            overflow = true;
        value = next;
        any = true;
        ++text, ++used;
    }
    return text;
}

template <typename Signed>
Signed ToSigned(const wchar_t* text, wchar_t** end, int base, Signed low, Signed high) {
    const wchar_t* start = text;
    while (IsSpace(*text))
        ++text;
    uint64_t value;
    bool negative, overflow, any;
    const wchar_t* after = ParseInteger(text, base, SIZE_MAX, value, negative, overflow, any);
    if (end != nullptr)
        *end = const_cast<wchar_t*>(any ? after : start);
    if (!any)
        return 0;
    const uint64_t limit = negative ? static_cast<uint64_t>(-(low + 1)) + 1 : high;
    if (overflow || value > limit) {
        errno = ERANGE;
        return negative ? low : high;
    }
    return negative ? static_cast<Signed>(0 - value) : static_cast<Signed>(value);
}

template <typename Unsigned>
Unsigned ToUnsigned(const wchar_t* text, wchar_t** end, int base, Unsigned high) {
    const wchar_t* start = text;
    while (IsSpace(*text))
        ++text;
    uint64_t value;
    bool negative, overflow, any;
    const wchar_t* after = ParseInteger(text, base, SIZE_MAX, value, negative, overflow, any);
    if (end != nullptr)
        *end = const_cast<wchar_t*>(any ? after : start);
    if (!any)
        return 0;
    if (overflow || value > high) {
        errno = ERANGE;
        return high;
    }
    return negative ? static_cast<Unsigned>(0 - value) : static_cast<Unsigned>(value);
}

// Length modifiers of a conversion.
enum class Size { kDefault, kChar, kShort, kLong, kLongLong, kSizeT };

const wchar_t* ReadSize(const wchar_t* f, Size& size) {
    size = Size::kDefault;
    if (f[0] == L'h' && f[1] == L'h')
        return size = Size::kChar, f + 2;
    if (f[0] == L'h')
        return size = Size::kShort, f + 1;
    if (f[0] == L'l' && f[1] == L'l')
        return size = Size::kLongLong, f + 2;
    if (f[0] == L'l')
        return size = Size::kLong, f + 1;
    if (f[0] == L'I' && f[1] == L'6' && f[2] == L'4')
        return size = Size::kLongLong, f + 3;
    if (f[0] == L'j' || f[0] == L'L')
        return size = Size::kLongLong, f + 1;
    if (f[0] == L'z' || f[0] == L't')
        return size = Size::kSizeT, f + 1;
    return f;
}

void StoreInteger(va_list& args, Size size, uint64_t value) {
    switch (size) {
    case Size::kChar:
        *va_arg(args, signed char*) = static_cast<signed char>(value);
        break;
    case Size::kShort:
        *va_arg(args, short*) = static_cast<short>(value);
        break;
    case Size::kLongLong:
        *va_arg(args, long long*) = static_cast<long long>(value);
        break;
    case Size::kSizeT:
        *va_arg(args, size_t*) = static_cast<size_t>(value);
        break;
    case Size::kLong:
        *va_arg(args, long*) = static_cast<long>(value);
        break;
    case Size::kDefault:
        *va_arg(args, int*) = static_cast<int>(value);
        break;
    }
}

// Integer and character conversions of swscanf. An integer that does not
// fit its type wraps, as in the Microsoft library.
int ScanWide(const wchar_t* input, const wchar_t* format, va_list args) {
    const wchar_t* in = input;
    int assigned = 0;
    bool converted = false;
    for (const wchar_t* f = format; *f != 0;) {
        if (IsSpace(*f)) {
            while (IsSpace(*f))
                ++f;
            while (IsSpace(*in))
                ++in;
            continue;
        }
        if (*f != L'%' || f[1] == L'%') {
            const wchar_t literal = *f == L'%' ? *++f : *f;
            ++f;
            if (literal == L'%')
                while (IsSpace(*in))
                    ++in;
            if (*in != literal)
                break;
            ++in;
            continue;
        }
        ++f;
        const bool suppress = *f == L'*';
        if (suppress)
            ++f;
        size_t width = 0;
        while (*f >= L'0' && *f <= L'9')
            width = width * 10 + (*f++ - L'0');
        Size size;
        f = ReadSize(f, size);
        const wchar_t conversion = *f++;
        if (conversion == L'n') {
            if (!suppress)
                StoreInteger(args, size, static_cast<uint64_t>(in - input));
            continue;
        }
        if (conversion == L'c') {
            const size_t count = width == 0 ? 1 : width;
            for (size_t i = 0; i < count; ++i) {
                if (in[i] == 0)
                    return converted ? assigned : (assigned == 0 ? EOF : assigned);
            }
            if (!suppress) {
                if (size == Size::kLong) {
                    std::memcpy(va_arg(args, wchar_t*), in, count * sizeof(wchar_t));
                } else {
                    char* out = va_arg(args, char*);
                    for (size_t i = 0; i < count; ++i)
                        out[i] = static_cast<char>(in[i]);
                }
                ++assigned;
            }
            in += count;
            converted = true;
            continue;
        }
        int base;
        switch (conversion) {
        case L'd':
        case L'u':
            base = 10;
            break;
        case L'i':
            base = 0;
            break;
        case L'x':
        case L'X':
            base = 16;
            break;
        case L'o':
            base = 8;
            break;
        default:
            Unsupported("swscanf", conversion);
        }
        while (IsSpace(*in))
            ++in;
        if (*in == 0)
            return converted ? assigned : EOF;
        uint64_t value;
        bool negative, overflow, any;
        const wchar_t* after =
            ParseInteger(in, base, width == 0 ? SIZE_MAX : width, value, negative, overflow, any);
        if (!any)
            break;
        in = after;
        converted = true;
        if (!suppress) {
            StoreInteger(args, size, negative ? 0 - value : value);
            ++assigned;
        }
    }
    return assigned;
}

// Output with a bound; false once it is full.
class WideOut {
  public:
    WideOut(wchar_t* out, size_t units) : m_out(out), m_units(units) {}
    void Put(wchar_t c) {
        if (m_count + 1 < m_units)
            m_out[m_count] = c;
        ++m_count;
    }
    void Pad(size_t count, wchar_t c) {
        for (size_t i = 0; i < count; ++i)
            Put(c);
    }
    // The number of units, or -1 when they and the terminator did not fit.
    int Finish() {
        if (m_units == 0)
            return -1;
        m_out[m_count < m_units ? m_count : m_units - 1] = 0;
        return m_count < m_units ? static_cast<int>(m_count) : -1;
    }

  private:
    wchar_t* m_out;
    size_t m_units;
    size_t m_count = 0;
};

// msStrings: the Microsoft library's wide formats, where %s takes a wide
// string and %hs a narrow one; otherwise C99's, where %s is narrow.
int FormatWide(wchar_t* out, size_t units, const wchar_t* format, va_list args,
               bool msStrings = false) {
    WideOut o(out, units);
    for (const wchar_t* f = format; *f != 0;) {
        if (*f != L'%') {
            o.Put(*f++);
            continue;
        }
        ++f;
        if (*f == L'%') {
            o.Put(*f++);
            continue;
        }
        std::string flags;
        while (*f == L'-' || *f == L'+' || *f == L' ' || *f == L'#' || *f == L'0')
            flags.push_back(static_cast<char>(*f++));
        int width = 0;
        if (*f == L'*') {
            width = va_arg(args, int);
            ++f;
        } else {
            while (*f >= L'0' && *f <= L'9')
                width = width * 10 + (*f++ - L'0');
        }
        int precision = -1;
        if (*f == L'.') {
            ++f;
            precision = 0;
            if (*f == L'*') {
                precision = va_arg(args, int);
                ++f;
            } else {
                while (*f >= L'0' && *f <= L'9')
                    precision = precision * 10 + (*f++ - L'0');
            }
        }
        Size size;
        f = ReadSize(f, size);
        const wchar_t conversion = *f++;
        const bool left = flags.find('-') != std::string::npos;
        if (conversion == L's' || conversion == L'S' || conversion == L'c' || conversion == L'C') {
            std::u16string text;
            if (conversion == L'c' || conversion == L'C') {
                text.push_back(static_cast<char16_t>(va_arg(args, int)));
            } else if (size == Size::kLong ||
                       (msStrings ? size != Size::kShort && conversion == L's'
                                  : conversion == L'S')) {
                const wchar_t* s = va_arg(args, const wchar_t*);
                if (s == nullptr)
                    s = L"(null)";
                for (; *s != 0 && (precision < 0 || text.size() < size_t(precision)); ++s)
                    text.push_back(static_cast<char16_t>(*s));
            } else {
                const char* s = va_arg(args, const char*);
                if (s == nullptr)
                    s = "(null)";
                for (; *s != 0 && (precision < 0 || text.size() < size_t(precision)); ++s)
                    text.push_back(static_cast<unsigned char>(*s));
            }
            const size_t pad = width > 0 && size_t(width) > text.size() ? width - text.size() : 0;
            if (!left)
                o.Pad(pad, L' ');
            for (char16_t c : text)
                o.Put(static_cast<wchar_t>(c));
            if (left)
                o.Pad(pad, L' ');
            continue;
        }
        // Integers through the narrow formatter, which has every flag.
        char spec[48];
        const char* length = size == Size::kLongLong ? "ll" : "";
        switch (conversion) {
        case L'd':
        case L'i':
        case L'u':
        case L'x':
        case L'X':
        case L'o':
        case L'p':
            break;
        default:
            Unsupported("swprintf", conversion);
        }
        char digits[96];
        if (conversion == L'p') {
            std::snprintf(digits, sizeof(digits), "%p", va_arg(args, void*));
        } else {
            std::snprintf(spec, sizeof(spec), "%%%s%d.%d%s%c", flags.c_str(), width,
                          precision < 0 ? 1 : precision, length, static_cast<char>(conversion));
            if (precision < 0 && flags.find('0') != std::string::npos)
                std::snprintf(spec, sizeof(spec), "%%%s%d%s%c", flags.c_str(), width, length,
                              static_cast<char>(conversion));
            const bool isSigned = conversion == L'd' || conversion == L'i';
            if (size == Size::kLongLong) {
                if (isSigned)
                    std::snprintf(digits, sizeof(digits), spec, va_arg(args, long long));
                else
                    std::snprintf(digits, sizeof(digits), spec, va_arg(args, unsigned long long));
            } else if (isSigned) {
                long value = size == Size::kLong || size == Size::kSizeT ? va_arg(args, long)
                                                                         : va_arg(args, int);
                if (size == Size::kShort)
                    value = static_cast<short>(value);
                else if (size == Size::kChar)
                    value = static_cast<signed char>(value);
                std::snprintf(digits, sizeof(digits), spec, static_cast<int>(value));
            } else {
                unsigned long value = size == Size::kLong || size == Size::kSizeT
                                          ? va_arg(args, unsigned long)
                                          : va_arg(args, unsigned int);
                if (size == Size::kShort)
                    value = static_cast<unsigned short>(value);
                else if (size == Size::kChar)
                    value = static_cast<unsigned char>(value);
                std::snprintf(digits, sizeof(digits), spec, static_cast<unsigned int>(value));
            }
        }
        for (const char* d = digits; *d != 0; ++d)
            o.Put(static_cast<wchar_t>(*d));
    }
    return o.Finish();
}

} // namespace

// The C library declares const-correct C++ overloads of these searches;
// the C functions are defined under names of their own.
extern "C" {
wchar_t* ShimWmemchr(const wchar_t* s, wchar_t c, size_t n) __asm__("wmemchr");
wchar_t* ShimWcschr(const wchar_t* s, wchar_t c) __asm__("wcschr");
wchar_t* ShimWcsrchr(const wchar_t* s, wchar_t c) __asm__("wcsrchr");
wchar_t* ShimWcsstr(const wchar_t* s, const wchar_t* part) __asm__("wcsstr");
wchar_t* ShimWcspbrk(const wchar_t* s, const wchar_t* accept) __asm__("wcspbrk");
}

int ShimFormatMicrosoft(wchar_t* out, size_t units, const wchar_t* format, va_list args) {
    return FormatWide(out, units, format, args, true);
}

extern "C" {

size_t wcslen(const wchar_t* s) {
    size_t n = 0;
    while (s[n] != 0)
        ++n;
    return n;
}

size_t wcsnlen(const wchar_t* s, size_t most) {
    size_t n = 0;
    while (n < most && s[n] != 0)
        ++n;
    return n;
}

wchar_t* wmemcpy(wchar_t* d, const wchar_t* s, size_t n) {
    if (n != 0)
        std::memcpy(d, s, n * sizeof(wchar_t));
    return d;
}

wchar_t* wmemmove(wchar_t* d, const wchar_t* s, size_t n) {
    if (n != 0)
        std::memmove(d, s, n * sizeof(wchar_t));
    return d;
}

wchar_t* wmemset(wchar_t* d, wchar_t c, size_t n) {
    for (size_t i = 0; i < n; ++i)
        d[i] = c;
    return d;
}

int wmemcmp(const wchar_t* a, const wchar_t* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return static_cast<uint16_t>(a[i]) < static_cast<uint16_t>(b[i]) ? -1 : 1;
    }
    return 0;
}

wchar_t* ShimWmemchr(const wchar_t* s, wchar_t c, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (s[i] == c)
            return const_cast<wchar_t*>(s + i);
    }
    return nullptr;
}

int wcscmp(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        if (*a != *b)
            return static_cast<uint16_t>(*a) < static_cast<uint16_t>(*b) ? -1 : 1;
        if (*a == 0)
            return 0;
    }
}

int wcsncmp(const wchar_t* a, const wchar_t* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return static_cast<uint16_t>(a[i]) < static_cast<uint16_t>(b[i]) ? -1 : 1;
        if (a[i] == 0)
            return 0;
    }
    return 0;
}

wchar_t* ShimWcschr(const wchar_t* s, wchar_t c) {
    for (;; ++s) {
        if (*s == c)
            return const_cast<wchar_t*>(s);
        if (*s == 0)
            return nullptr;
    }
}

wchar_t* ShimWcsrchr(const wchar_t* s, wchar_t c) {
    const wchar_t* found = nullptr;
    for (;; ++s) {
        if (*s == c)
            found = s;
        if (*s == 0)
            return const_cast<wchar_t*>(found);
    }
}

wchar_t* ShimWcsstr(const wchar_t* s, const wchar_t* part) {
    const size_t length = wcslen(part);
    for (; *s != 0 || length == 0; ++s) {
        if (wcsncmp(s, part, length) == 0)
            return const_cast<wchar_t*>(s);
    }
    return nullptr;
}

size_t wcsspn(const wchar_t* s, const wchar_t* accept) {
    size_t n = 0;
    while (s[n] != 0 && ShimWcschr(accept, s[n]) != nullptr)
        ++n;
    return n;
}

size_t wcscspn(const wchar_t* s, const wchar_t* reject) {
    size_t n = 0;
    while (s[n] != 0 && ShimWcschr(reject, s[n]) == nullptr)
        ++n;
    return n;
}

wchar_t* ShimWcspbrk(const wchar_t* s, const wchar_t* accept) {
    const size_t n = wcscspn(s, accept);
    return s[n] != 0 ? const_cast<wchar_t*>(s + n) : nullptr;
}

wchar_t* wcscpy(wchar_t* d, const wchar_t* s) {
    return wmemcpy(d, s, wcslen(s) + 1);
}

wchar_t* wcsncpy(wchar_t* d, const wchar_t* s, size_t n) {
    size_t i = 0;
    for (; i < n && s[i] != 0; ++i)
        d[i] = s[i];
    for (; i < n; ++i)
        d[i] = 0;
    return d;
}

wchar_t* wcscat(wchar_t* d, const wchar_t* s) {
    wcscpy(d + wcslen(d), s);
    return d;
}

wchar_t* wcsncat(wchar_t* d, const wchar_t* s, size_t n) {
    wchar_t* end = d + wcslen(d);
    size_t i = 0;
    for (; i < n && s[i] != 0; ++i)
        end[i] = s[i];
    end[i] = 0;
    return d;
}

long wcstol(const wchar_t* text, wchar_t** end, int base) {
    return ToSigned<long>(text, end, base, LONG_MIN, LONG_MAX);
}

long long wcstoll(const wchar_t* text, wchar_t** end, int base) {
    return ToSigned<long long>(text, end, base, LLONG_MIN, LLONG_MAX);
}

unsigned long wcstoul(const wchar_t* text, wchar_t** end, int base) {
    return ToUnsigned<unsigned long>(text, end, base, ULONG_MAX);
}

unsigned long long wcstoull(const wchar_t* text, wchar_t** end, int base) {
    return ToUnsigned<unsigned long long>(text, end, base, ULLONG_MAX);
}

int vswscanf(const wchar_t* input, const wchar_t* format, va_list args) {
    return ScanWide(input, format, args);
}

int swscanf(const wchar_t* input, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = ScanWide(input, format, args);
    va_end(args);
    return result;
}

int vswprintf(wchar_t* out, size_t units, const wchar_t* format, va_list args) {
    return FormatWide(out, units, format, args);
}

int swprintf(wchar_t* out, size_t units, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = FormatWide(out, units, format, args);
    va_end(args);
    return result;
}

} // extern "C"
