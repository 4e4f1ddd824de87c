// The Microsoft C library's extras that the readers call, declared for
// their native build; every fuzz target's sources see this first.
#pragma once

#ifdef __cplusplus
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cwchar>
extern "C" {
#else
#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <wchar.h>
#endif

int _wtoi(const wchar_t* text);
long _wtol(const wchar_t* text);
int64_t _wtoi64(const wchar_t* text);
int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t count);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t count);
FILE* _wfopen(const wchar_t* path, const wchar_t* mode);
// As the Microsoft library: a result that does not fit is a fault of the
// caller (the process ends), never a cut text.
int swprintf_s(wchar_t* out, size_t units, const wchar_t* format, ...);
int _snwprintf(wchar_t* out, size_t units, const wchar_t* format, ...);
int vswprintf_s(wchar_t* out, size_t units, const wchar_t* format, va_list args);
int _vsnwprintf(wchar_t* out, size_t units, const wchar_t* format, va_list args);
// The units the text would take, without its terminator.
int _vscwprintf(const wchar_t* format, va_list args);

#define _TRUNCATE ((size_t)-1)
typedef int errno_t;
// As the Microsoft library: with _TRUNCATE a text too long is cut and
// terminated (STRUNCATE); otherwise a text that does not fit ends the
// process.
errno_t wcsncpy_s(wchar_t* out, size_t units, const wchar_t* text, size_t count);
errno_t wcscpy_s(wchar_t* out, size_t units, const wchar_t* text);
#define STRUNCATE 80

#ifdef __cplusplus
}

template <size_t N> errno_t wcsncpy_s(wchar_t (&out)[N], const wchar_t* text, size_t count) {
    return wcsncpy_s(out, N, text, count);
}
template <size_t N> errno_t wcscpy_s(wchar_t (&out)[N], const wchar_t* text) {
    return wcscpy_s(out, N, text);
}
template <size_t N> int swprintf_s(wchar_t (&out)[N], const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = vswprintf_s(out, N, format, args);
    va_end(args);
    return written;
}
#endif
