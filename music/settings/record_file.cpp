#include "settings/record_file.h"

#include "ce/debug.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace player_settings {

RecordFileRead ReadRecordFile(const std::wstring& path, void* record, size_t size) {
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr)
        return RecordFileRead::Missing;
    // One byte more than the record tells a longer file from an exact one.
    std::vector<unsigned char> buffer(size + 1);
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    std::memcpy(record, buffer.data(), got < size ? got : size);
    if (got < size)
        return RecordFileRead::Short;
    return got == size ? RecordFileRead::Whole : RecordFileRead::Oversized;
}

bool WriteRecordFile(const std::wstring& path, const void* record, size_t size) {
    const std::wstring temporary = path + L".tmp";
    FILE* file = _wfopen(temporary.c_str(), L"wb");
    if (file == nullptr) {
        NKDbgPrintfW(L"\n%ls: cannot create the new file\n", path.c_str());
        return false;
    }
    const bool written = std::fwrite(record, 1, size, file) == size;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        NKDbgPrintfW(L"\n%ls: short write\n", path.c_str());
        DeleteFileW(temporary.c_str());
        return false;
    }
    if (!MoveFileExW(temporary.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        NKDbgPrintfW(L"\n%ls: replace failed, error %lu\n", path.c_str(), GetLastError());
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

int32_t ReadPositionFile(const std::wstring& path) {
    int32_t seconds = 0;
    if (ReadRecordFile(path, &seconds, sizeof(seconds)) == RecordFileRead::Short)
        return 0;
    return seconds < 0 ? 0 : seconds;
}

bool WritePositionFile(const std::wstring& path, int32_t seconds) {
    return WriteRecordFile(path, &seconds, sizeof(seconds));
}

} // namespace player_settings
