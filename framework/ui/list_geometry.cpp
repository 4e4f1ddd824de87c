// Page arithmetic, cell rectangles, the thumb and hit testing of the list
// view: plain arithmetic over the layout, no DC. A pitch, page size or
// track of 0 answers with the first page rather than dividing by it.
#include "ui/list.h"

#include <algorithm>

namespace {

RECT Moved(RECT rect, int dx, int dy) {
    ::OffsetRect(&rect, dx, dy);
    return rect;
}

bool Holds(const RECT& rect, const POINT& p) {
    return ::PtInRect(&rect, p) != FALSE;
}

int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

// Floor division, so slots before the first row land above it.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

int CUL2DList::GetPageCount() const {
    const int perPage = m_layout.nItemsPerPage;
    if (perPage <= 0)
        return 0;
    const int count = GetItemCount();
    int pages = (count + m_layout.nReservedFirstRow + perPage - 1) / perPage;
    if (count == perPage && (!m_headerRects.empty() || m_nOffsetY >= 1))
        ++pages;
    return pages;
}

int CUL2DList::GetRowCount() const {
    const int perRow = m_layout.ItemsPerRow();
    return (GetItemCount() + m_layout.nReservedFirstRow + perRow - 1) / perRow;
}

int CUL2DList::GetPage(int index) const {
    const int perPage = m_layout.nItemsPerPage;
    if (perPage <= 0)
        return 0;
    // The first item shown stands one slot further on when the first page
    // keeps its first slot empty.
    const int value = index == -1 ? m_nTopIndex + (m_layout.nReservedFirstRow ? 1 : 0) : index;
    if (value <= 0)
        return 0;
    if (m_layout.nScrollMode == kListScrollKinetic)
        return (value + perPage - 1) / perPage;
    return value / perPage;
}

bool CUL2DList::IsLastPage(int index) const {
    const int pages = GetPageCount();
    return pages <= 0 || pages == GetPage(index) + 1;
}

int CUL2DList::GetPageTop(int page) const {
    const int top = page * m_layout.nItemsPerPage;
    return m_layout.nReservedFirstRow && top > 0 ? top - 1 : top;
}

int CUL2DList::GetPageAtPoint(int x, int y) const {
    const RECT& track = m_scrollBar.rcTrackTouch;
    if (!Holds(track, POINT{x, y}))
        return -1;
    const int pages = GetPageCount();
    if (pages <= 0)
        return 0;
    const double segment = static_cast<double>(HeightOf(track)) / pages;
    if (segment < 0.0001)
        return 0;
    const int page = static_cast<int>((y - track.top) / segment);
    return std::clamp(page, 0, pages - 1);
}

int CUL2DList::SlotOf(int item) const {
    if (item == kListTopHeaderItem)
        return 0;
    return m_nTopIndex == 0 ? item + m_layout.nReservedFirstRow : item - m_nTopIndex;
}

int CUL2DList::ItemOfSlot(int slot) const {
    return m_nTopIndex == 0 ? slot - m_layout.nReservedFirstRow : slot + m_nTopIndex;
}

RECT CUL2DList::GetCellRect(const RECT& firstRowRect, int item) const {
    const int perRow = m_layout.ItemsPerRow();
    const int slot = SlotOf(item);
    const int row = FloorDiv(slot, perRow);
    const int column = slot - row * perRow;
    return Moved(firstRowRect, column * GetColumnPitch(), row * GetRowPitch());
}

RECT CUL2DList::Shifted(RECT rect, bool relative, int headerShift) const {
    int dx = m_nOffsetX;
    int dy = m_nOffsetY + headerShift;
    if (relative) {
        dx -= m_x;
        dy -= m_y;
    }
    if (m_layout.nScrollMode != kListScrollPaged)
        dy += m_nPartialShift;
    return Moved(rect, dx, dy);
}

RECT CUL2DList::GetDrawRect(const RECT& firstRowRect, int item, bool relative) const {
    return Shifted(GetCellRect(firstRowRect, item), relative, m_nHeaderShift);
}

int CUL2DList::HeaderShiftAt(int item) const {
    int shift = 0;
    for (const HeaderRect& header : m_headerRects)
        if (header.item <= item)
            shift += HeightOf(m_layout.groupHeader.rect);
    return shift;
}

RECT CUL2DList::TopHeaderRect(bool relative) const {
    const CUL2DListHeader& header = m_layout.topHeader;
    const RECT cell = GetCellRect(header.rect, kListTopHeaderItem);
    if (header.bScrollsWithRows)
        return Shifted(cell, relative, 0);
    return relative ? Moved(cell, -m_x, -m_y) : cell;
}

bool CUL2DList::TopHeaderHittable() const {
    if (!m_bTopHeader)
        return false;
    return !m_layout.topHeader.bScrollsWithRows ||
           (m_nScrollPos <= GetRowPitch() && m_nTopIndex == 0);
}

int CUL2DList::RowsToDraw() const {
    const CUL2DListLayout& l = m_layout;
    int rows = l.nItemsPerPage;
    if (m_bGridExtraRow)
        rows += l.ItemsPerRow();
    else if (l.nScrollMode != kListScrollPaged && m_nPartialShift != 0)
        rows += 1;
    // The empty first slot of the first page holds no item. When paging
    // the scroll position stays 0, so there the top index tells.
    const bool atStart = l.nScrollMode == kListScrollPaged ? m_nTopIndex == 0
                                                           : m_nScrollPos <= GetRowPitch();
    if (atStart)
        rows -= l.nReservedFirstRow;
    return rows;
}

int CUL2DList::SlotsShown() const {
    const CUL2DListLayout& l = m_layout;
    if (m_bGridExtraRow)
        return l.nItemsPerPage + l.ItemsPerRow();
    if (l.nScrollMode != kListScrollPaged)
        return l.nItemsPerPage + 1;
    return l.nItemsPerPage;
}

bool CUL2DList::RecordShowsIcon(int item, int column) const {
    const CUL2DListItem* record = GetItem(item);
    const CUL2DListItemIcon* icon = record ? record->GetIcon(column) : nullptr;
    return icon && icon->bVisible;
}

const CString* CUL2DList::KeyText(int item) const {
    const CUL2DListItem* record = GetItem(item);
    const CUL2DListItemText* text =
        record ? record->GetText(m_layout.groupHeader.nKeyColumn) : nullptr;
    return text ? &text->strText : nullptr;
}

bool CUL2DList::StartsGroup(int item) const {
    const CString* key = KeyText(item);
    const CString* previous = KeyText(item - 1);
    return lstrcmpiW(key ? *key : L"", previous ? *previous : L"") != 0;
}

int CUL2DList::HitIcons(const POINT& p, int* item, int* sub) const {
    const CUL2DListColumns<CUL2DListIconColumn>& columns = m_layout.iconColumns;
    const int slots = m_layout.nItemsPerPage + (m_layout.nScrollMode != kListScrollPaged ? 1 : 0);
    for (int slot = 0; slot < slots; ++slot) {
        const int i = ItemOfSlot(slot);
        if (i < 0 || i >= GetItemCount())
            continue;
        for (int k = 0; k < columns.count; ++k) {
            const CUL2DListIconColumn& column = columns.items[k];
            if (!column.bVisible || !RecordShowsIcon(i, k))
                continue;
            if (Holds(Shifted(GetCellRect(column.rect, i), false, HeaderShiftAt(i)), p)) {
                *item = i;
                *sub = k;
                return kListRegionIcon;
            }
        }
    }
    const CUL2DListHeader& group = m_layout.groupHeader;
    if (group.bEnabled) {
        for (const HeaderRect& header : m_headerRects) {
            const CUL2DListItem* record = GetItem(header.item);
            for (int k = 0; k < group.icons.count; ++k) {
                const CUL2DListIconColumn& column = group.icons.items[k];
                const CUL2DListItemIcon* icon = record ? record->GetHeaderIcon(k) : nullptr;
                if (!column.bVisible || !icon || !icon->bVisible)
                    continue;
                const RECT cell = Moved(column.rect, header.rect.left - group.rect.left,
                                        header.rect.top - group.rect.top);
                if (Holds(cell, p)) {
                    *item = header.item;
                    *sub = k;
                    return kListRegionHeaderIcon;
                }
            }
        }
    }
    if (m_bTopHeader) {
        const CUL2DListHeader& top = m_layout.topHeader;
        const RECT rect = TopHeaderRect(false);
        for (int k = 0; k < top.icons.count; ++k) {
            const CUL2DListIconColumn& column = top.icons.items[k];
            if (!column.bVisible)
                continue;
            const RECT cell =
                Moved(column.rect, rect.left - top.rect.left, rect.top - top.rect.top);
            if (Holds(cell, p)) {
                *item = kListTopHeaderItem;
                *sub = k;
                return kListRegionTopIcon;
            }
        }
    }
    return kListRegionNone;
}

int CUL2DList::HitRows(const POINT& p, int* item) const {
    if (TopHeaderHittable() && Holds(TopHeaderRect(false), p)) {
        *item = kListTopHeaderItem;
        return kListRegionTopHeader;
    }
    for (const HeaderRect& header : m_headerRects) {
        if (Holds(header.rect, p)) {
            *item = header.item;
            return kListRegionHeader;
        }
    }
    const int slots = SlotsShown();
    for (int slot = 0; slot < slots; ++slot) {
        const int i = ItemOfSlot(slot);
        if (i < 0)
            continue; // the empty first slot
        if (Holds(Shifted(GetCellRect(m_layout.rcRow, i), false, HeaderShiftAt(i)), p)) {
            *item = i;
            return kListRegionRow;
        }
    }
    return kListRegionNone;
}

int CUL2DList::HitTest(int x, int y, int* item, int* sub) const {
    int hitItem = -1, hitSub = -1;
    const POINT p = {x, y};
    int region = kListRegionNone;
    if (Holds(m_prevArrow.rcTouch, p)) {
        region = kListRegionPrevArrow;
    } else if (Holds(m_nextArrow.rcTouch, p)) {
        region = kListRegionNextArrow;
    } else if (Holds(m_scrollBar.rcTrackTouch, p)) {
        region = kListRegionTrack;
        hitItem = GetPageAtPoint(x, y);
    } else {
        region = HitIcons(p, &hitItem, &hitSub);
        if (region == kListRegionNone)
            region = HitRows(p, &hitItem);
    }
    if (item)
        *item = hitItem;
    if (sub)
        *sub = hitSub;
    return region;
}

ListThumb CUL2DList::GetThumb() const {
    ListThumb thumb;
    const int pages = GetPageCount();
    if (pages <= 1)
        return thumb;
    const CUL2DListScrollBar& bar = m_scrollBar;
    const RECT& range = bar.rcThumbRange;
    const double segment = static_cast<double>(HeightOf(range)) / pages;
    const int page = GetPage(-1);
    const int centre = static_cast<int>(static_cast<int>(segment * page) + segment / 2);
    thumb.shown = true;
    if (bar.nThumbImages[0] != 0 && bar.nThumbImages[1] != 0) {
        const int height = HeightOf(bar.rcThumb);
        int top = range.top + centre - height / 2;
        if (top < range.top || page == 0)
            top = range.top;
        if (top + height > range.bottom || IsLastPage(-1))
            top = range.bottom - height;
        thumb.image = true;
        thumb.rect = RECT{bar.rcThumb.left, top, bar.rcThumb.right, top + height};
        return thumb;
    }
    const int height = std::max(1, static_cast<int>(segment));
    int top = range.top + centre;
    if (top + height > range.bottom)
        top = range.bottom - height;
    thumb.rect = RECT{range.left, top, range.right, top + height};
    return thumb;
}

RECT PullInBeforeIcons(RECT text, const std::vector<RECT>& icons) {
    const RECT original = text;
    for (const RECT& icon : icons)
        if (icon.left >= original.left && icon.left < original.right && icon.bottom >= original.top)
            text.right = std::min(text.right, icon.left - 10);
    return text;
}
