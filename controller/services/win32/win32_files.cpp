#include "services/win32/win32_files.h"

#include "launcher/delete_tree.h"

#include <windows.h>

#include <cstdio>

namespace controller {

bool Win32Files::FileExists(const wchar_t* path) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(path, &found);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return true;
}

FileRead Win32Files::ReadFile(const wchar_t* path, size_t maxBytes) {
    FileRead read;
    if (!FileExists(path))
        return read;
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        read.status = FileRead::Status::Unopenable;
        return read;
    }
    read.status = FileRead::Status::Ok;
    read.bytes.resize(maxBytes);
    read.bytes.resize(fread(read.bytes.data(), 1, maxBytes, file));
    fclose(file);
    return read;
}

std::optional<uint64_t> Win32Files::FileSize(const wchar_t* path) {
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER size = {};
    const bool measured = GetFileSizeEx(file, &size) != 0;
    CloseHandle(file);
    if (!measured || size.QuadPart < 0)
        return std::nullopt;
    return static_cast<uint64_t>(size.QuadPart);
}

bool Win32Files::CopyFileOver(const wchar_t* from, const wchar_t* to) {
    return CopyFileW(from, to, FALSE) != 0;
}

bool Win32Files::ProbeWritable(const wchar_t* path) {
    FILE* probe = _wfopen(path, L"wb");
    if (!probe)
        return false;
    fclose(probe);
    DeleteFileW(path);
    return true;
}

bool Win32Files::DeleteTree(const std::wstring& path) {
    return launcher::DeleteTree(path);
}

bool Win32Files::RemoveFile(const std::wstring& path) {
    return DeleteFileW(path.c_str()) != 0;
}

} // namespace controller
