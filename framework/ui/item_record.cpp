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
    Alloc(nTextCount, pTexts, n);
    MarkDrawingChanged();
}
void CUL2DListItem::AllocIcons(int n) {
    Alloc(nIconCount, pIcons, n);
    MarkDrawingChanged();
}
void CUL2DListItem::AllocPictures(int n) {
    Alloc(nPictureCount, pPictures, n);
    MarkDrawingChanged();
}

// The entries are shared with the record's copies and can be written
// through what these return; a list view compares the entries of the rows
// it shows at each paint, so no access marks a change.
CUL2DListItemText* CUL2DListItem::GetText(int i) const {
    return Entry(pTexts, nTextCount, i);
}
CUL2DListItemIcon* CUL2DListItem::GetIcon(int i) const {
    return Entry(pIcons, nIconCount, i);
}
CUL2DListItemIcon* CUL2DListItem::GetHeaderIcon(int i) const {
    return Entry(pHeaderIcons, nHeaderIconCount, i);
}
CUL2DListItemPicture* CUL2DListItem::GetPicture(int i) const {
    return Entry(pPictures, nPictureCount, i);
}
