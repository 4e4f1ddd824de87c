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

#ifdef __cplusplus
}
#endif
