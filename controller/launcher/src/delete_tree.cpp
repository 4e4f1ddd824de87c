#include "launcher/delete_tree.h"

#include <windows.h>

namespace launcher {
namespace {

bool IsDotEntry(const wchar_t* name) {
    return (name[0] == L'.' && name[1] == L'\0') ||
           (name[0] == L'.' && name[1] == L'.' && name[2] == L'\0');
}

bool IsBareRoot(const std::wstring& path) {
    if (path.empty() || path == L"\\" || path == L"/")
        return true;
    // "D:" or "D:\".
    return (path.size() == 2 || path.size() == 3) && path[1] == L':' &&
           (path.size() == 2 || path[2] == L'\\' || path[2] == L'/');
}

bool DeleteBelow(const std::wstring& path) {
    WIN32_FIND_DATAW entry;
    const std::wstring pattern = path + L"\\*";
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    bool ok = true;
    do {
        // FindFirstFileW lists "." and ".." on Win32; entering them would
        // climb out of the tree.
        if (IsDotEntry(entry.cFileName))
            continue;
        const std::wstring child = path + L"\\" + entry.cFileName;
        const DWORD attributes = entry.dwFileAttributes;
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            // A folder link points outside the tree: remove the link only.
            if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                ok = RemoveDirectoryW(child.c_str()) != 0;
            else
                ok = DeleteBelow(child) && RemoveDirectoryW(child.c_str()) != 0;
        } else {
            ok = DeleteFileW(child.c_str()) != 0;
        }
    } while (ok && FindNextFileW(find, &entry));
    FindClose(find);
    return ok;
}

} // namespace

bool DeleteTree(const std::wstring& path) {
    std::wstring folder = path;
    while (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    if (IsBareRoot(folder))
        return false;
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    return DeleteBelow(folder) && RemoveDirectoryW(folder.c_str()) != 0;
}

} // namespace launcher
