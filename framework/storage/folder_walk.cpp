#include "storage/folder_walk.h"

#include <cwchar>

namespace {

bool IsDotEntry(const wchar_t* name) {
    return wcscmp(name, L".") == 0 || wcscmp(name, L"..") == 0;
}

} // namespace

bool WalkFolder(const CString& folder, const wchar_t* pattern,
                const std::function<bool(const FolderEntry&)>& visit) {
    CString search;
    search.Format(L"%s\\%s", static_cast<LPCWSTR>(folder), pattern);
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW(search, &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    do {
        if (IsDotEntry(data.cFileName))
            continue;
        const int nameLength = static_cast<int>(wcslen(data.cFileName));
        if (folder.GetLength() + nameLength + 2 >= kWalkPathLimit)
            continue;
        FolderEntry entry;
        entry.name = data.cFileName;
        entry.path.Format(L"%s\\%s", static_cast<LPCWSTR>(folder), data.cFileName);
        entry.attributes = data.dwFileAttributes;
        if (!visit(entry))
            break;
    } while (FindNextFileW(find, &data));
    FindClose(find);
    return true;
}
