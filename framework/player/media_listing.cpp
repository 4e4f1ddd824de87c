#include "player/media_listing.h"

#include "storage/folder_walk.h"
#include "storage/media_search.h"
#include "storage/media_types.h"
#include "storage/storage_helpers.h"
#include "ui/list.h"

#include "common/storage_paths.h"

#include <ce/debug.h>

namespace player {

namespace {

struct Root {
    const wchar_t* name;
    int storage;
};
const Root kRoots[] = {{L"SDMMC DISK", kStorageSd}, {L"USB DISK", kStorageUsb}};

CUL2DListItem FolderEntry(const CString& path, const CString& name, int storage,
                          const ListRowImages& images) {
    CUL2DListItem item;
    item.nItemType = kListItemFolder;
    item.strPath = path;
    item.nKind = static_cast<int16_t>(storage);
    item.AllocTexts(2);
    if (CUL2DListItemText* text = item.GetText(0)) {
        // Hidden, but named, so the folders sort by their names.
        text->strText = name;
        text->bVisible = 0;
    }
    if (CUL2DListItemText* text = item.GetText(1))
        text->strText = name;
    item.AllocIcons(2);
    if (CUL2DListItemIcon* icon = item.GetIcon(0)) {
        icon->bVisible = 0;
        icon->nImage = images.playedMark;
    }
    if (CUL2DListItemIcon* icon = item.GetIcon(1))
        icon->nImage = images.folderIcon;
    return item;
}

CUL2DListItem FileEntry(const CString& path, const CString& name, int storage,
                        const ListRowImages& images) {
    CUL2DListItem item;
    item.nItemType = kListItemFile;
    item.strPath = path;
    item.nKind = static_cast<int16_t>(storage);
    item.AllocTexts(2);
    if (CUL2DListItemText* text = item.GetText(0))
        text->strText = name;
    if (CUL2DListItemText* text = item.GetText(1))
        text->bVisible = 0;
    item.AllocIcons(1);
    if (CUL2DListItemIcon* icon = item.GetIcon(0)) {
        icon->bVisible = 0;
        icon->nImage = images.playedMark;
    }
    return item;
}

void AddFolder(CUL2DItemList& list, const CString& path, const CString& name, int storage,
               const ListRowImages& images) {
    NKDbgPrintfW(L"\nAdd Folder: %s", static_cast<LPCWSTR>(path));
    list.AddItem(FolderEntry(path, name, storage, images));
    list.SetNumberBase(list.GetNumberBase() + 1);
}

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load();
}

} // namespace

CUL2DItemList ListMediaFolder(const CString& folder, MediaType type, const ListRowImages& images,
                              const std::atomic<bool>* cancel) {
    CUL2DItemList list;
    if (folder.IsEmpty()) {
        for (const Root& root : kRoots) {
            const CString path = CombinePath(L"\\", root.name);
            if (!Cancelled(cancel) && FileExists(path) && HasMediaFile(path, type))
                AddFolder(list, path, root.name, root.storage, images);
        }
    } else {
        WalkFolder(folder, L"*", [&](const ::FolderEntry& entry) {
            if (Cancelled(cancel))
                return false;
            if (entry.IsFolder()) {
                if (!entry.IsSystem() && !entry.IsHidden() &&
                    !IsSkippedFolder(entry.path, entry.name) && HasMediaFile(entry.path, type))
                    AddFolder(list, entry.path, entry.name, kStorageNone, images);
            } else if (!entry.IsHidden() && HasMediaExtension(entry.name, type)) {
                NKDbgPrintfW(L"\nAdd Item: %s", static_cast<LPCWSTR>(entry.path));
                list.AddItem(FileEntry(entry.path, entry.name, kStorageNone, images));
            }
            return true;
        });
    }
    list.SortItems([](const CUL2DListItem& a, const CUL2DListItem& b) {
        return CompareFoldersFirst(a, b) < 0;
    });
    return list;
}

} // namespace player
