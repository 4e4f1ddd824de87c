#include "picture/deletable_picture.h"

#include "path_text.h"

#include "common/storage_paths.h"
#include "storage/media_types.h"

namespace picture {

namespace {

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

// The part of the path after a storage root and its separator; empty when
// the path is not below one.
std::wstring BelowStorageRoot(const std::wstring& path) {
    for (const wchar_t* root : {storage::kSdRoot, storage::kUsbRoot}) {
        const std::wstring prefix = root;
        if (path.size() > prefix.size() + 1 &&
            EqualsIgnoringCase(path.substr(0, prefix.size()), prefix) &&
            IsSeparator(path[prefix.size()]))
            return path.substr(prefix.size() + 1);
    }
    return std::wstring();
}

} // namespace

bool IsDeletablePicture(const std::wstring& path) {
    if (path.find(L':') != std::wstring::npos)
        return false;
    const std::wstring below = BelowStorageRoot(path);
    if (below.empty())
        return false;
    std::wstring name;
    for (size_t start = 0; start <= below.size();) {
        size_t end = start;
        while (end < below.size() && !IsSeparator(below[end]))
            ++end;
        name = below.substr(start, end - start);
        if (name.empty() || IsFoldedByWin32(name))
            return false;
        start = end + 1;
    }
    return HasMediaExtension(CString(name.c_str()), kMediaImage);
}

} // namespace picture
