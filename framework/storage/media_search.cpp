#include "storage/media_search.h"

#include "storage/folder_walk.h"
#include "storage/media_types.h"

#include <ce/debug.h>

namespace {

const wchar_t* const kSkippedFolders[] = {L"Routima_Qarvi", L"RECYCLER"};
const wchar_t* const kBarredPaths[] = {L"\\SDMMC DISK\\Routima_Qarvi", L"\\RESIDENTFLASH"};

// The path limit of the walk bounds the depth of this recursion: each
// level adds at least two characters.
void Search(const CString& folder, int type, bool& found) {
    WalkFolder(folder, L"*.*", [&](const FolderEntry& entry) {
        if (entry.IsFolder()) {
            if (!entry.IsHidden() && !entry.IsSystem() && !IsBarredPath(entry.path))
                Search(entry.path, type, found);
            // A file found below ends the walk of every level above it.
            return !found;
        }
        if (entry.IsHidden() || !HasMediaExtension(entry.name, type))
            return true;
        NKDbgPrintfW(L"\n\nFolder has media file: %s\n", static_cast<LPCWSTR>(folder));
        found = true;
        return false;
    });
}

} // namespace

bool IsSkippedFolder(const CString& path, const CString& name) {
    for (const wchar_t* skipped : kSkippedFolders)
        if (lstrcmpiW(name, skipped) == 0)
            return true;
    return false;
}

bool IsBarredPath(const CString& path) {
    for (const wchar_t* barred : kBarredPaths)
        if (lstrcmpiW(path, barred) == 0)
            return true;
    return false;
}

bool HasMediaFile(const CString& folder, int type) {
    bool found = false;
    Search(folder, type, found);
    return found;
}
