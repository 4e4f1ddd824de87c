#include "picture/resolved_path.h"

#include "path_text.h"

#include "common/storage_paths.h"

#include <windows.h>

namespace picture {

namespace {

std::wstring FullPath(const std::wstring& path) {
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return std::wstring();
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return std::wstring();
    full.resize(length);
    return full;
}

// Wine folds "..." into ".." and leaves it in the full path, so the full
// path is looked at component by component too.
bool HasOnlyPlainComponents(const std::wstring& below) {
    size_t start = 0;
    while (start <= below.size()) {
        size_t end = below.find(L'\\', start);
        if (end == std::wstring::npos)
            end = below.size();
        const std::wstring name = below.substr(start, end - start);
        if (name.empty() || IsFoldedByWin32(name))
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

bool ResolvesBelowStorage(const std::wstring& path) {
    const std::wstring full = FullPath(path);
    if (full.empty())
        return false;
    for (const wchar_t* root : {storage::kSdRoot, storage::kUsbRoot}) {
        const std::wstring fullRoot = FullPath(root);
        if (fullRoot.empty() || full.size() <= fullRoot.size() + 1 ||
            !EqualsIgnoringCase(full.substr(0, fullRoot.size()), fullRoot) ||
            full[fullRoot.size()] != L'\\')
            continue;
        return HasOnlyPlainComponents(full.substr(fullRoot.size() + 1));
    }
    return false;
}

} // namespace picture
