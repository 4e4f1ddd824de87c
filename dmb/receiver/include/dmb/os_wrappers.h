// The receiver layer's only way to files and memory: thin wrappers over the
// C runtime, safe to call with null pointers. File handles are C-runtime
// streams opened with 8-bit paths.
#pragma once

#include <cstdint>
#include <cstdio>

namespace dmb {

// Mode flags of OsFileOpen.
enum OsFileMode : int32_t {
    kOsFileRead = 1,      // existing file, reading
    kOsFileReadWrite = 2, // existing file, reading and writing
    kOsFileCreate = 4,    // new or emptied file, writing
    kOsFileAppend = 8,    // reading and appending, created when missing
};

// Origin codes of OsFileSeek. End and current come in the opposite order
// to the runtime's SEEK_END and SEEK_CUR.
enum OsSeekOrigin : int32_t {
    kOsSeekStart = 0,
    kOsSeekEnd = 1,
    kOsSeekCurrent = 2,
};

// Null for a null path, an unknown mode flag or a file that cannot be opened.
FILE* OsFileOpen(const char* path, int32_t mode);
// Reads up to n bytes; returns the count read.
uint32_t OsFileRead(FILE* stream, void* buffer, uint32_t n);
// Writes n bytes, then flushes the stream; returns the count written, 0 when
// the flush fails.
uint32_t OsFileWrite(FILE* stream, const void* buffer, uint32_t n);
// The runtime's result (0 when done); -1 without seeking for an unknown
// origin code or a null stream.
int32_t OsFileSeek(FILE* stream, int32_t offset, int32_t origin);
// 1 when the stream was closed cleanly, else 0.
int32_t OsFileClose(FILE* stream);

// Null for n = 0. Memory from OsMalloc goes back through OsFree.
void* OsMalloc(uint32_t n);
void OsFree(void* pointer);
void OsMemset(void* pointer, int value, uint32_t n);
void OsMemcpy(void* destination, const void* source, uint32_t n);

// A new zero-terminated UTF-16 copy of a zero-terminated 8-bit text in the
// system's ANSI code page, to be freed with OsFree; null when the text is
// null, the allocation fails or the text does not convert.
wchar_t* AnsiToWide(const char* text);

} // namespace dmb
