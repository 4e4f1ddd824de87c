#include "storage/storage_helpers.h"

#include "common/storage_paths.h"

#include <ce/debug.h>

#include <cwchar>

namespace {

// A first-file search on the exact text, without wildcards.
bool Exists(LPCWSTR path) {
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW(path, &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return true;
}

// The path's first characters, as many as the root has, against the root.
bool BeginsWithRoot(const CString& path, const wchar_t* root, const wchar_t* debugFormat) {
    const CString taken = path.Left(static_cast<int>(wcslen(root)));
    NKDbgPrintfW(debugFormat, static_cast<LPCWSTR>(taken));
    return lstrcmpiW(taken, root) == 0;
}

} // namespace

int IsStoragePresent(int storage) {
    switch (storage) {
    case kStorageSd:
        return Exists(storage::kSdRoot) ? 1 : 0;
    case kStorageUsb:
        return Exists(storage::kUsbRoot) ? 1 : 0;
    default:
        return 0;
    }
}

int FileExists(const CString& path) {
    return Exists(path) ? 1 : 0;
}

int GetStorageOfPath(const CString& path) {
    if (BeginsWithRoot(path, storage::kSdRoot, L"\nstr Root SD 1: %s"))
        return kStorageSd;
    if (BeginsWithRoot(path, storage::kUsbRoot, L"\nstr Root USB: %s"))
        return kStorageUsb;
    return kStorageNone;
}

CString CombinePath(const CString& folder, const CString& name) {
    CString normalised = folder;
    normalised.Replace(L'/', L'\\');
    normalised.TrimRight(L'\\');
    if (name == L".")
        return normalised;
    if (name == L"..") {
        const int last = normalised.ReverseFind(L'\\');
        return last <= 0 ? CString() : normalised.Left(last);
    }
    return normalised + L"\\" + name;
}

CString GetParentPath(const CString& path) {
    const int last = path.ReverseFind(L'\\');
    return last < 0 ? CString() : path.Left(last);
}

CString GetFileName(const CString& path) {
    const int last = path.ReverseFind(L'\\');
    return last < 0 ? CString() : path.Mid(last + 1);
}
