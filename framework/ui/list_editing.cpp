// Selection and editing of the list view's records. Without an item list
// every editing operation does nothing and the read operations answer 0,
// null or -1.
#include "ui/list.h"

void CUL2DList::SelectItem(int i, bool redraw) {
    CUL2DListItem* record = GetItem(i);
    if (!record)
        return;
    ClearMarks(false);
    record->bSelected = 1;
    const int page = GetPage(i);
    if (page != GetPage(-1))
        m_nTopIndex = GetPageTop(page);
    RedrawIf(redraw);
}

int CUL2DList::GetSelectedIndex() const {
    int selected = -1;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (!GetItem(i)->bSelected)
            continue;
        if (selected != -1)
            return -1;
        selected = i;
    }
    return selected;
}

int CUL2DList::CountSelected() const {
    int count = 0;
    for (int i = 0; i < GetItemCount(); ++i)
        count += GetItem(i)->bSelected ? 1 : 0;
    return count;
}

void CUL2DList::ClearMarks(bool redraw) {
    if (!m_pItemList)
        return;
    for (int i = 0; i < GetItemCount(); ++i) {
        CUL2DListItem* record = GetItem(i);
        if (record->bSelected) {
            record->bSelected = 0;
            record->bPressed = 0;
        }
    }
    RedrawIf(redraw);
}

void CUL2DList::SelectAllFiles(bool redraw) {
    if (!m_pItemList)
        return;
    for (int i = 0; i < GetItemCount(); ++i) {
        CUL2DListItem* record = GetItem(i);
        if (record->nItemType == kListItemFile)
            record->bSelected = 1;
    }
    RedrawIf(redraw);
}

bool CUL2DList::AreAllFilesSelected() const {
    for (int i = 0; i < GetItemCount(); ++i) {
        const CUL2DListItem* record = GetItem(i);
        if (record->nItemType == kListItemFile && !record->bSelected)
            return false;
    }
    return true;
}

bool CUL2DList::HasSameName(const CUL2DListItem& record) const {
    const CUL2DListItemText* name = record.GetText(0);
    if (record.nItemType != kListItemFile || !name)
        return false;
    for (int i = 0; i < GetItemCount(); ++i) {
        const CUL2DListItem* other = GetItem(i);
        const CUL2DListItemText* otherName = other->GetText(0);
        if (other->nItemType == kListItemFile && otherName &&
            lstrcmpiW(otherName->strText, name->strText) == 0)
            return true;
    }
    return false;
}

int CUL2DList::AddItem(const CUL2DListItem& record, bool redraw) {
    if (!m_pItemList || GetItemCount() >= kListItemLimit || !m_pItemList->AddItem(record))
        return 0;
    const int added = GetItemCount() - 1;
    if (redraw && added >= m_nTopIndex && added < m_nTopIndex + m_layout.nItemsPerPage)
        RedrawOnHost();
    return 1;
}

void CUL2DList::RemoveItem(int i, bool redraw) {
    if (!m_pItemList || !m_pItemList->RemoveItem(i))
        return;
    RedrawIf(redraw);
}

void CUL2DList::Clear(bool redraw) {
    if (!m_pItemList)
        return;
    m_pItemList->Clear();
    m_nTopIndex = 0;
    m_nScrollPos = 0;
    RedrawIf(redraw);
}

int CUL2DList::MoveItemUp(int i) {
    if (i < 0)
        i = GetSelectedIndex();
    if (!m_pItemList || i <= 0 || i >= GetItemCount() || !m_pItemList->MoveUp(i))
        return 0;
    if (i - 1 < m_nTopIndex) {
        m_nTopIndex -= m_layout.nItemsPerPage;
        if (m_nTopIndex < 0)
            m_nTopIndex = 0;
    }
    RedrawOnHost();
    return 1;
}

int CUL2DList::MoveItemDown(int i) {
    if (i < 0)
        i = GetSelectedIndex();
    if (!m_pItemList || i < 0 || i >= GetItemCount() - 1 || !m_pItemList->MoveDown(i))
        return 0;
    if (i + 1 >= m_nTopIndex + m_layout.nItemsPerPage)
        m_nTopIndex += m_layout.nItemsPerPage;
    RedrawOnHost();
    return 1;
}

void CUL2DList::ScrollToCurrent(int row, bool redraw) {
    if (!m_pItemList)
        return;
    m_nTopIndex = GetCurrentIndex() - row;
    m_nScrollPos =
        static_cast<int64_t>(m_nTopIndex) * GetRowPitch() / m_layout.ItemsPerRow();
    m_nPartialShift = 0;
    ClampScroll(false);
    RedrawIf(redraw);
}

bool CUL2DList::IsCurrentVisible() const {
    const int current = GetCurrentIndex();
    return m_nTopIndex <= current && current < m_nTopIndex + m_layout.nItemsPerPage;
}

bool CUL2DList::IsUnindexed(const CUL2DItemList* list) {
    if (!list)
        return true;
    if (list->GetCount() == 0)
        return false;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItem(i)->nItemIndex != kListItemNotIndexed)
            return false;
    return true;
}
