#include "storage/record_file.h"

#include "ce/debug.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace storage {

namespace {

// A reader holds a file for the few milliseconds it takes to read one
// record; the rename is tried this often, this far apart, before the
// record goes in place.
constexpr int kReplaceAttempts = 5;
constexpr DWORD kReplacePauseMs = 10;

bool WriteTemporaryFile(const std::wstring& path, const std::wstring& temporary, const void* record,
                        size_t size) {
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
    return true;
}

// Writes the record over the held file from its start and cuts what lies
// behind it, so a reader never sees fewer bytes than a record of an older
// file of at least that size.
bool WriteInPlace(const std::wstring& path, const void* record, size_t size) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        NKDbgPrintfW(L"\n%ls: cannot open in place, error %lu\n", path.c_str(), GetLastError());
        return false;
    }
    DWORD written = 0;
    const bool ok = WriteFile(file, record, static_cast<DWORD>(size), &written, nullptr) &&
                    written == size && SetEndOfFile(file) && FlushFileBuffers(file);
    if (!ok)
        NKDbgPrintfW(L"\n%ls: in-place write failed, error %lu\n", path.c_str(), GetLastError());
    CloseHandle(file);
    return ok;
}

} // namespace

DWORD ReplaceFileRetrying(const std::wstring& temporary, const std::wstring& path) {
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kReplaceAttempts; ++attempt) {
        if (attempt > 0)
            Sleep(kReplacePauseMs);
        if (MoveFileExW(temporary.c_str(), path.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ERROR_SUCCESS;
        error = GetLastError();
        if (!IsReplaceRefused(error))
            break;
    }
    return error;
}

bool IsReplaceRefused(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
}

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
    if (!WriteTemporaryFile(path, temporary, record, size))
        return false;
    const DWORD error = ReplaceFileRetrying(temporary, path);
    DeleteFileW(temporary.c_str());
    if (error == ERROR_SUCCESS)
        return true;
    if (!IsReplaceRefused(error)) {
        NKDbgPrintfW(L"\n%ls: replace failed, error %lu\n", path.c_str(), error);
        return false;
    }
    NKDbgPrintfW(L"\n%ls: replace refused, error %lu; writing in place\n", path.c_str(), error);
    return WriteInPlace(path, record, size);
}

} // namespace storage
