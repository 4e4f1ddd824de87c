// The list view's media filter, its folder-first sort and its own storage
// browser. The filter and the searches are the shared storage library's
// (storage/media_types.h, storage/media_search.h); the list adds its
// default media type and makes records of what it lists.
#include "ui/list.h"

#include "common/storage_paths.h"
#include "storage/folder_walk.h"
#include "storage/media_search.h"
#include "storage/media_types.h"
#include "storage/storage_helpers.h"

int CompareFoldersFirst(const CUL2DListItem& a, const CUL2DListItem& b) {
    const bool aFolder = a.nItemType == kListItemFolder;
    const bool bFolder = b.nItemType == kListItemFolder;
    if (aFolder != bFolder)
        return aFolder ? -1 : 1;
    const CUL2DListItemText* aName = a.GetText(0);
    const CUL2DListItemText* bName = b.GetText(0);
    return lstrcmpiW(aName ? aName->strText : L"", bName ? bName->strText : L"");
}

bool CUL2DList::IsMediaFile(const CString& name, int type) const {
    return HasMediaExtension(name, type < 0 ? m_nDefaultMediaType : type);
}

bool CUL2DList::MatchExtension(const CString& name, const wchar_t* extension) {
    return ::MatchExtension(name, extension);
}

void CUL2DList::HasMediaFile(const CString& folder, bool* found) const {
    if (found && ::HasMediaFile(folder, m_nDefaultMediaType))
        *found = true;
}

bool CUL2DList::IsSkippedFolder(const CString& path, const CString& name) {
    return ::IsSkippedFolder(path, name);
}

bool CUL2DList::IsBarredPath(const CString& path) {
    return ::IsBarredPath(path);
}

int CUL2DList::SortItems() {
    return SortItemsBy(CompareFoldersFirst);
}

int CUL2DList::SortItemsBy(ListItemCompare compare) {
    if (m_layout.nScrollMode == kListScrollKinetic)
        StopScroll();
    if (m_pItemList && compare)
        m_pItemList->SortItems([compare](const CUL2DListItem& a, const CUL2DListItem& b) {
            return compare(a, b) < 0;
        });
    return 1;
}

CString CUL2DList::MakeChildPath(const CString& folder, const CString& name) {
    return CombinePath(folder, name);
}

bool CUL2DList::PathExists(const CString& path) {
    return FileExists(path) != 0;
}

int CUL2DList::FindItem(const CString& text, bool noCase) const {
    for (int i = 0; i < GetItemCount(); ++i) {
        const CUL2DListItemText* name = GetItem(i)->GetText(0);
        if (!name)
            continue;
        const int difference =
            noCase ? lstrcmpiW(name->strText, text) : name->strText.Compare(text);
        if (difference == 0)
            return i;
    }
    return -1;
}

bool CUL2DList::IsMediaFolder(const CString& path) const {
    const CString prefix = path + L"\\";
    for (const CString& folder : m_mediaFolders)
        if ((folder + L"\\").Find(prefix) == 0)
            return true;
    return false;
}

void CUL2DList::RemoveMediaFolder(const CString& path) {
    const CString prefix = path + L"\\";
    std::vector<CString> kept;
    for (const CString& folder : m_mediaFolders)
        if ((folder + L"\\").Find(prefix) != 0)
            kept.push_back(folder);
    m_mediaFolders.swap(kept);
}

bool CUL2DList::AddFolderItem(const CString& name) {
    if (!m_pItemList)
        return false;
    const CString path = MakeChildPath(m_strFolder, name);
    if (IsSkippedFolder(path, name) || !IsMediaFolder(path))
        return false;
    CUL2DListItem record;
    record.nItemType = kListItemFolder;
    record.nItemValue = 1;
    record.strPath = path;
    record.AllocTexts(1);
    if (CUL2DListItemText* text = record.GetText(0))
        text->strText = name;
    record.bSelected = 0;
    record.stateImages = m_folderImages;
    return AddItem(record, false) != 0;
}

bool CUL2DList::AddFileItem(const CString& name) {
    if (!m_pItemList || !IsMediaFile(name, -1))
        return false;
    CUL2DListItem record;
    record.nItemType = kListItemFile;
    record.nItemValue = 0;
    record.AllocIcons(2);
    if (CUL2DListItemIcon* hidden = record.GetIcon(1))
        hidden->bVisible = 0;
    record.AllocTexts(1);
    if (CUL2DListItemText* text = record.GetText(0))
        text->strText = name;
    record.strPath = MakeChildPath(m_strFolder, name);
    record.bSelected = 0;
    record.stateImages = m_fileImages;
    return AddItem(record, false) != 0;
}

int CUL2DList::ScanFolder(const CString& path, bool newRoot, bool redraw) {
    if (m_pItemList)
        m_pItemList->Clear();
    m_strFolder = path;
    if (newRoot || path.IsEmpty())
        m_strRootPath = path;
    if (path.IsEmpty()) {
        // The root listing: the storages that are offered and present.
        if (m_bSdRoot && PathExists(storage::kSdRoot))
            AddFolderItem(CString(storage::kSdRoot).Mid(1));
        if (m_bUsbRoot && PathExists(storage::kUsbRoot))
            AddFolderItem(CString(storage::kUsbRoot).Mid(1));
    } else {
        WalkFolder(path, L"*", [this](const FolderEntry& entry) {
            if (entry.IsFolder())
                AddFolderItem(entry.name);
            else
                AddFileItem(entry.name);
            return true;
        });
    }
    m_nTopIndex = 0;
    SortItems();
    RedrawIf(redraw);
    return 1;
}

int CUL2DList::ScanAllMedia(const CString& path, bool redraw) {
    if (m_pItemList)
        m_pItemList->Clear();
    ListMediaBelow(path);
    m_nTopIndex = 0;
    SortItems();
    RedrawIf(redraw);
    return 1;
}

// The walk's path limit bounds the depth of this recursion.
void CUL2DList::ListMediaBelow(const CString& folder) {
    m_strFolder = folder;
    WalkFolder(folder, L"*", [&](const FolderEntry& entry) {
        if (entry.IsFolder()) {
            ListMediaBelow(entry.path);
            return true;
        }
        // A subfolder listed before this file moved the current folder on.
        m_strFolder = folder;
        AddFileItem(entry.name);
        return true;
    });
}
