#include "ui/item_record.h"

#include "ui/drawing_changes.h"

namespace {

template <class T> void Alloc(int32_t& count, CUL2DSharedArray<T>& array, int n) {
    array = CUL2DSharedArray<T>::Make(n);
    count = array.GetLength();
}

template <class T> T* Entry(const CUL2DSharedArray<T>& array, int32_t count, int i) {
    return i < count ? array.At(i) : nullptr;
}

} // namespace

// The one text entry lets readers of the name find an entry even in a
// record that was given no texts; the count stays 0.
CUL2DListItem::CUL2DListItem() : pTexts(CUL2DSharedArray<CUL2DListItemText>::Make(1)) {}

void CUL2DListItem::AllocTexts(int n) {
    MarkDrawingChanged();
    Alloc(nTextCount, pTexts, n);
}
void CUL2DListItem::AllocIcons(int n) {
    MarkDrawingChanged();
    Alloc(nIconCount, pIcons, n);
}
void CUL2DListItem::AllocPictures(int n) {
    MarkDrawingChanged();
    Alloc(nPictureCount, pPictures, n);
}

// The entries are shared with the record's copies and can be written
// through what these return: each counts as a change.
CUL2DListItemText* CUL2DListItem::GetText(int i) const {
    MarkDrawingChanged();
    return Entry(pTexts, nTextCount, i);
}
CUL2DListItemIcon* CUL2DListItem::GetIcon(int i) const {
    MarkDrawingChanged();
    return Entry(pIcons, nIconCount, i);
}
CUL2DListItemIcon* CUL2DListItem::GetHeaderIcon(int i) const {
    MarkDrawingChanged();
    return Entry(pHeaderIcons, nHeaderIconCount, i);
}
CUL2DListItemPicture* CUL2DListItem::GetPicture(int i) const {
    MarkDrawingChanged();
    return Entry(pPictures, nPictureCount, i);
}
