#include "dmb/os_wrappers.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace dmb {

namespace {

const char* ModeText(int32_t mode) {
    switch (mode) {
    case kOsFileRead:
        return "rb";
    case kOsFileReadWrite:
        // "rwb" is no runtime mode; reading and writing an existing file is "r+b".
        return "r+b";
    case kOsFileCreate:
        return "wb";
    case kOsFileAppend:
        return "a+b";
    default:
        return nullptr;
    }
}

} // namespace

FILE* OsFileOpen(const char* path, int32_t mode) {
    const char* text = ModeText(mode);
    if (path == nullptr || text == nullptr)
        return nullptr;
    return std::fopen(path, text);
}

uint32_t OsFileRead(FILE* stream, void* buffer, uint32_t n) {
    if (stream == nullptr || buffer == nullptr)
        return 0;
    return static_cast<uint32_t>(std::fread(buffer, 1, n, stream));
}

uint32_t OsFileWrite(FILE* stream, const void* buffer, uint32_t n) {
    if (stream == nullptr || buffer == nullptr)
        return 0;
    const size_t written = std::fwrite(buffer, 1, n, stream);
    // Bytes the runtime only buffered are not in the file until the flush.
    if (std::fflush(stream) != 0)
        return 0;
    return static_cast<uint32_t>(written);
}

int32_t OsFileSeek(FILE* stream, int32_t offset, int32_t origin) {
    if (stream == nullptr)
        return -1;
    switch (origin) {
    case kOsSeekStart:
        return std::fseek(stream, offset, SEEK_SET);
    case kOsSeekEnd:
        return std::fseek(stream, offset, SEEK_END);
    case kOsSeekCurrent:
        return std::fseek(stream, offset, SEEK_CUR);
    default:
        return -1;
    }
}

int32_t OsFileClose(FILE* stream) {
    if (stream == nullptr)
        return 0;
    return std::fclose(stream) == 0 ? 1 : 0;
}

void* OsMalloc(uint32_t n) {
    if (n == 0)
        return nullptr;
    return std::malloc(n);
}

void OsFree(void* pointer) {
    if (pointer != nullptr)
        std::free(pointer);
}

void OsMemset(void* pointer, int value, uint32_t n) {
    if (pointer != nullptr)
        std::memset(pointer, value, n);
}

void OsMemcpy(void* destination, const void* source, uint32_t n) {
    if (destination != nullptr && source != nullptr)
        std::memcpy(destination, source, n);
}

wchar_t* AnsiToWide(const char* text) {
    if (text == nullptr)
        return nullptr;
    const size_t length = std::strlen(text);
    if (length >= INT32_MAX / sizeof(wchar_t))
        return nullptr;
    const uint32_t bytes = static_cast<uint32_t>((length + 1) * sizeof(wchar_t));
    auto* wide = static_cast<wchar_t*>(OsMalloc(bytes));
    if (wide == nullptr)
        return nullptr;
    OsMemset(wide, 0, bytes);
    // MultiByteToWideChar refuses a length of 0; an empty text converts to
    // an empty text.
    if (length == 0)
        return wide;
    const int count = static_cast<int>(length);
    if (MultiByteToWideChar(CP_ACP, 0, text, count, wide, count) == 0) {
        OsFree(wide);
        return nullptr;
    }
    return wide;
}

} // namespace dmb
