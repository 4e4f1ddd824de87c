#include "file_paths.h"

#include <windows.h>

#include <cwchar>
#include <cwctype>

namespace avplay {

namespace {

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

} // namespace

bool FolderOfPath(const wchar_t* path, wchar_t* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return false;
    out[0] = 0;
    if (path == nullptr)
        return false;
    const wchar_t* cut = wcsrchr(path, L'\\');
    if (cut == nullptr)
        cut = wcsrchr(path, L'/');
    if (cut == nullptr)
        return false;
    const size_t length = static_cast<size_t>(cut - path) + 1;
    if (length + 1 > capacity)
        return false;
    wmemcpy(out, path, length);
    out[length] = 0;
    return true;
}

bool HostProgramFolder(wchar_t* out, size_t capacity) {
    wchar_t module[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, module, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        if (out != nullptr && capacity > 0)
            out[0] = 0;
        return false;
    }
    return FolderOfPath(module, out, capacity);
}

bool IsFileDirectlyInFolder(const wchar_t* path, const wchar_t* folder) {
    if (path == nullptr || folder == nullptr || folder[0] == 0)
        return false;
    size_t i = 0;
    for (; folder[i] != 0; ++i) {
        const wchar_t a = path[i];
        const wchar_t b = folder[i];
        if (a == 0)
            return false;
        if (IsSeparator(a) && IsSeparator(b))
            continue;
        if (towlower(a) != towlower(b))
            return false;
    }
    if (!IsSeparator(folder[i - 1]))
        return false;
    const wchar_t* name = path + i;
    if (name[0] == 0 || wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0)
        return false;
    for (const wchar_t* c = name; *c != 0; ++c) {
        if (IsSeparator(*c) || *c == L':')
            return false;
    }
    return true;
}

bool PathExists(const wchar_t* path) {
    if (path == nullptr || path[0] == 0)
        return false;
    if (wcschr(path, L'*') != nullptr || wcschr(path, L'?') != nullptr)
        return false;
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace avplay
