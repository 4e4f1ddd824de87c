#include "photo_folder_map.h"

#include "photo_image_ids.h"

#include "storage/folder_walk.h"
#include "storage/media_search.h"
#include "storage/media_types.h"
#include "storage/storage_helpers.h"
#include "ui/list.h"

#include "common/storage_paths.h"

#include <ce/debug.h>

namespace photo {

namespace {

bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel != nullptr && cancel->load();
}

bool IsPicture(const FolderEntry& entry) {
    return !entry.IsFolder() && !entry.IsHidden() && HasMediaExtension(entry.name, kMediaImage);
}

// One text (the name), one icon and one picture cell that shows the
// empty-cell image until a thumbnail surface is stored in it.
CUL2DListItem Entry(int32_t type, const CString& path, const CString& name, int storage,
                    bool iconShown) {
    CUL2DListItem item;
    item.nItemType = type;
    item.strPath = path;
    item.nKind = static_cast<int16_t>(storage);
    item.AllocTexts(1);
    if (CUL2DListItemText* text = item.GetText(0))
        text->strText = name;
    item.AllocIcons(1);
    if (CUL2DListItemIcon* icon = item.GetIcon(0)) {
        icon->bVisible = iconShown ? 1 : 0;
        icon->nImage = photo_image::kFolderIcon;
    }
    item.AllocPictures(1);
    if (CUL2DListItemPicture* picture = item.GetPicture(0)) {
        picture->pSurface = nullptr;
        picture->nImage = photo_image::kEmptyCell;
        picture->bFromSurface = 1;
    }
    return item;
}

void AddFolderEntry(CUL2DItemList& map, const CString& parent, const CString& name, int storage) {
    map.AddItem(FolderMapEntry(parent, name, storage));
    map.SetNumberBase(map.GetNumberBase() + 1);
}

void WalkBelow(CUL2DItemList& map, const CString& folder, int storage,
               const std::atomic<bool>* cancel) {
    WalkFolder(folder, L"*", [&](const FolderEntry& entry) {
        if (Cancelled(cancel))
            return false;
        if (!entry.IsFolder() || entry.IsSystem() || entry.IsHidden())
            return true;
        if (!IsSkippedFolder(entry.path, entry.name) && FolderHoldsPicture(entry.path)) {
            NKDbgPrintfW(L"\n\n\n\n =================== Folder Map =%s",
                         static_cast<LPCWSTR>(entry.name));
            AddFolderEntry(map, folder, entry.name, storage);
        }
        WalkBelow(map, entry.path, storage, cancel);
        return true;
    });
}

void SortByName(CUL2DItemList& list) {
    list.SortItems([](const CUL2DListItem& a, const CUL2DListItem& b) {
        return CompareFoldersFirst(a, b) < 0;
    });
}

} // namespace

CUL2DListItem FolderMapEntry(const CString& parent, const CString& name, int storage) {
    return Entry(kListItemFolder, CombinePath(parent, name), name, storage, true);
}

CUL2DListItem PictureEntry(const CString& folder, const CString& name, int storage) {
    return Entry(kListItemFile, CombinePath(folder, name), name, storage, false);
}

bool FolderHoldsPicture(const CString& folder) {
    bool found = false;
    WalkFolder(folder, L"*.*", [&](const FolderEntry& entry) {
        found = IsPicture(entry);
        return !found;
    });
    if (found)
        NKDbgPrintfW(L"\n\nFolder has media file: %s\n", static_cast<LPCWSTR>(folder));
    return found;
}

void AddFolderMap(CUL2DItemList& map, const CString& root, int storage,
                  const std::atomic<bool>* cancel) {
    if (FolderHoldsPicture(root))
        AddFolderEntry(map, L"\\", GetFileName(root), storage);
    WalkBelow(map, root, storage, cancel);
}

CUL2DItemList BuildFolderMap(bool sd, bool usb, const std::atomic<bool>* cancel) {
    CUL2DItemList map;
    struct Root {
        bool present;
        const wchar_t* path;
        int storage;
    };
    const Root roots[] = {{sd, storage::kSdRoot, kStorageSd},
                          {usb, storage::kUsbRoot, kStorageUsb}};
    for (const Root& root : roots) {
        if (!root.present || Cancelled(cancel))
            continue;
        AddFolderMap(map, root.path, root.storage, cancel);
        map.SetSpare(1);
    }
    SortByName(map);
    return map;
}

CUL2DItemList ListPictures(const CString& folder, int storage) {
    CUL2DItemList pictures;
    WalkFolder(folder, L"*", [&](const FolderEntry& entry) {
        if (IsPicture(entry))
            pictures.AddItem(PictureEntry(folder, entry.name, storage));
        return true;
    });
    SortByName(pictures);
    return pictures;
}

} // namespace photo
