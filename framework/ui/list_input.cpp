// Touches and timers of the list view. A press records the region, item
// and sub-index under the finger; the release reports a tap when it lands
// on the region that was pressed, using the pressed item (a release on
// another row of the list still taps the pressed row). The arrows turn
// one page per release by a one-shot timer; the track jumps to the page
// under the finger. Scroll modes 1 and 2 scroll by pixels instead
// (list_scroll.cpp).
#include "ui/list.h"

#include <ce/debug.h>

#include <cstdlib>

void CUL2DList::Notify(UINT id, WPARAM wParam, LPARAM lParam) const {
    if (id != 0)
        m_pHost->PostToMainWindow(id, wParam, lParam);
}

void CUL2DList::NotifyExtended(UINT id, WPARAM wParam, LPARAM lParam) const {
    if (m_bExtended)
        Notify(id, wParam, lParam);
}

void CUL2DList::NotifyPageWindow(int top, int direction) {
    if (m_nLastPageSent != 0 && (m_uiMsgPageChange == 0 || top == m_nLastPageSent))
        return;
    if (m_uiMsgPageChange == 0)
        return;
    m_pHost->PostToWindowTitled(kListPageWindowTitle, m_uiMsgPageChange, static_cast<WPARAM>(top),
                                direction);
    m_nLastPageSent = top;
}

bool CUL2DList::IsValidItem(int item) const {
    return item == kListTopHeaderItem || item < GetItemCount();
}

bool CUL2DList::IsInside(const POINT& p) const {
    return p.x >= m_x && p.x < m_x + m_width && p.y >= m_y && p.y < m_y + m_height;
}

bool CUL2DList::IsInRowsArea(const POINT& p) const {
    const int trackWidth = m_scrollBar.rcTrack.right - m_scrollBar.rcTrack.left;
    return p.x >= m_x && p.x < m_x + m_width - trackWidth && p.y >= m_y &&
           p.y < m_y + m_height;
}

void CUL2DList::UnpressFolder() {
    CUL2DListItem* record = m_press.region == kListRegionRow ? GetItem(m_press.item) : nullptr;
    if (!record || record->nItemType != kListItemFolder || !record->bPressed)
        return;
    record->bPressed = 0;
    if (!m_bNoFolderPress)
        RedrawOnHost();
}

void CUL2DList::ClearPress() {
    // A folder row drawn pressed must not stay so once nothing holds it.
    UnpressFolder();
    m_press = Press();
}

void CUL2DList::OnLButtonDown(CPoint point) {
    if (!m_bVisible || m_bInputLock || !IsInside(point))
        return;
    m_nPressY = point.y;
    m_bDragArmed = IsInRowsArea(point) && m_layout.nScrollMode == kListScrollKinetic;
    if (m_bDragArmed) {
        m_ptPrevious = point;
        m_ptPress = point;
        m_ptCurrent = point;
    }
    ClearPress();
    m_bLeaveReported = false;
    m_bDecelerating = false;
    StopListTimer(TID_LIST_COAST_END);

    int item = -1, sub = -1;
    int region = HitTest(point.x, point.y, &item, &sub);
    if (!IsValidItem(item))
        return;
    switch (region) {
    case kListRegionIcon:
        if (!m_bDragging)
            Notify(m_uiMsgIconPress, static_cast<WPARAM>(item), sub);
        break;
    case kListRegionHeaderIcon:
        if (!m_bDragging)
            Notify(m_uiMsgHeaderIconPress, static_cast<WPARAM>(item), sub);
        break;
    case kListRegionTopIcon:
        if (!m_bDragging)
            Notify(m_uiMsgTopIconPress, static_cast<WPARAM>(item), sub);
        break;
    case kListRegionRow:
        PressRegion(region, item, sub);
        break;
    case kListRegionHeader:
        NotifyExtended(m_uiMsgHeaderPress, static_cast<WPARAM>(item), 0);
        break;
    case kListRegionTopHeader:
        NotifyExtended(m_uiMsgTopHeaderPress, 0, 0);
        break;
    case kListRegionPrevArrow:
    case kListRegionNextArrow: {
        const bool next = region == kListRegionNextArrow;
        Notify(next ? m_uiMsgNextArrowPress : m_uiMsgPrevArrowPress, 0, 0);
        if (m_layout.nScrollMode != kListScrollPaged) {
            StopScroll();
            if (next)
                StepNext();
            else
                StepPrev();
        } else if (next ? IsLastPage(-1) : IsFirstPage(-1)) {
            region = kListRegionNone;
        } else {
            // Drawn pressed before the press is recorded: only the arrow.
            DrawArrowOnHost(next, kArrowPressed);
            Notify(m_uiMsgPageChanged, 0, 0);
        }
        break;
    }
    case kListRegionTrack:
        Notify(m_uiMsgTrackPress, 0, 0);
        if (m_layout.nScrollMode != kListScrollPaged) {
            const int64_t position = GetScrollAtPoint(point.x, point.y);
            if (position != -1)
                m_nScrollPos = position;
            ClampScroll(false);
            RedrawOnHost();
            Notify(m_uiMsgScrollEnd, 0, 0);
        }
        break;
    default:
        break;
    }
    if (region > 0) {
        m_pHost->CaptureInput();
        m_press = Press{region, item, sub};
    }
}

void CUL2DList::PressRegion(int region, int item, int sub) {
    CUL2DListItem* record = item >= 0 ? GetItem(item) : nullptr;
    if (record && !m_bDragging && record->nItemType == kListItemFolder) {
        record->bPressed = 1;
        if (!m_bNoFolderPress)
            RedrawOnHost();
    }
    NotifyExtended(m_uiMsgRowPress, static_cast<WPARAM>(item), 0);
    if (m_bDoubleClickPending && m_uiMsgDoubleClick != 0) {
        Notify(m_uiMsgDoubleClick, static_cast<WPARAM>(item), 0);
        m_bDoubleClickPending = false;
    }
    StartListTimer(TID_LIST_LONG_PRESS, kListLongPressMs);
    m_nLongPressItem = item;
}

void CUL2DList::OnLButtonUp(CPoint point) {
    if (!m_bVisible || m_bInputLock)
        return;
    StopListTimer(TID_LIST_LONG_PRESS);
    // The capture taken by the press ends with the finger, wherever it is.
    m_pHost->ReleaseInput();
    m_bDragArmed = false;
    if (!IsInside(point) || m_press.region == kListRegionNone) {
        // The press record stays for the next press to clear; a pressed
        // folder row is not left drawn pressed.
        UnpressFolder();
        return;
    }
    int item = -1, sub = -1;
    const int region = HitTest(point.x, point.y, &item, &sub);
    if (IsValidItem(item))
        ReleaseRegion(region, item, sub, point);
    if (m_bDragging) {
        m_bDragging = false;
        m_bMovingDown = false;
        m_bMovingUp = false;
        Notify(m_uiMsgScrollEnd, 0, 0);
    }
    ClearPress();
}

void CUL2DList::ReleaseRegion(int region, int item, int sub, const POINT& p) {
    if (!m_bDragging) {
        if (region == kListRegionIcon)
            Notify(m_uiMsgIconRelease, static_cast<WPARAM>(item), sub);
        else if (region == kListRegionHeaderIcon)
            Notify(m_uiMsgHeaderIconRelease, static_cast<WPARAM>(item), sub);
        else if (region == kListRegionTopIcon)
            Notify(m_uiMsgTopIconRelease, static_cast<WPARAM>(item), sub);
    }
    if (region != m_press.region)
        return;
    m_nPageCountAtRelease = GetPageCount();
    m_nPageAtRelease = GetPage(-1);
    const int pressed = m_press.item;
    switch (region) {
    case kListRegionRow: {
        CUL2DListItem* record = GetItem(pressed);
        if (item < 0 || m_bDragging || !record)
            break;
        const int current = GetCurrentIndex();
        if (m_bExtended && m_uiMsgFileTap != 0) {
            Notify(m_uiMsgFileTap, static_cast<WPARAM>(pressed), current);
        } else if (record->nItemType == kListItemFolder) {
            UnpressFolder();
            Notify(m_uiMsgFolderTap, static_cast<WPARAM>(pressed), record->nItemValue);
        } else {
            Notify(m_uiMsgFileTap, static_cast<WPARAM>(pressed), current);
            StopListTimer(TID_LIST_LONG_PRESS);
        }
        break;
    }
    case kListRegionHeader:
        if (item == pressed && !m_bDragging)
            NotifyExtended(m_uiMsgHeaderRelease, static_cast<WPARAM>(item), GetCurrentIndex());
        break;
    case kListRegionTopHeader:
        if (item == pressed)
            Notify(m_uiMsgTopHeaderRelease, 0, 0);
        break;
    case kListRegionPrevArrow:
        ReleaseArrow(false);
        break;
    case kListRegionNextArrow:
        ReleaseArrow(true);
        break;
    case kListRegionTrack:
        if (m_layout.nScrollMode == kListScrollPaged)
            JumpToPage(GetPageAtPoint(p.x, p.y));
        break;
    default:
        break;
    }
}

void CUL2DList::ReleaseArrow(bool next) {
    const bool scrolling = m_layout.nScrollMode != kListScrollPaged;
    if (scrolling)
        StopScroll();
    DrawArrowOnHost(next, next ? (IsLastPage(-1) ? kArrowDisabled : kArrowNormal)
                               : (IsFirstPage(-1) ? kArrowDisabled : kArrowNormal));
    if (scrolling) {
        Notify(m_uiMsgScrollEnd, 0, 0);
        return;
    }
    if (next ? IsLastPage(-1) : IsFirstPage(-1)) {
        m_press.region = kListRegionNone;
        return;
    }
    StopScroll();
    StartListTimer(next ? TID_LIST_NEXT : TID_LIST_PREV, kListPageTimerMs);
}

void CUL2DList::JumpToPage(int page) {
    if (page < 0)
        return;
    const int top = GetPageTop(page);
    NotifyPageWindow(top, 0);
    if (top == m_nTopIndex)
        return;
    m_nTopIndex = top;
    Notify(m_uiMsgPageChanged, 0, 0);
    NKDbgPrintfW(L"\n Current page : %d/%d \n", page, GetPageCount());
    RedrawOnHost();
}

void CUL2DList::TurnPage(bool next) {
    StopListTimer(next ? TID_LIST_NEXT : TID_LIST_PREV);
    if (m_nPageCountAtRelease <= 1)
        return;
    if (next ? m_nPageAtRelease + 1 >= m_nPageCountAtRelease : m_nPageAtRelease <= 0)
        return;
    m_nPageAtRelease += next ? 1 : -1;
    m_nTopIndex = GetPageTop(m_nPageAtRelease);
    RedrawOnHost();
    NotifyPageWindow(m_nTopIndex, next ? 1 : -1);
}

void CUL2DList::OnMouseMove(CPoint point) {
    if (!m_bVisible || m_bInputLock)
        return;
    if (!IsInside(point)) {
        StartCoast();
        UnpressFolder();
        return;
    }
    if (std::abs(point.y - m_nPressY) > kListLongPressSlop)
        StopListTimer(TID_LIST_LONG_PRESS);
    // Only a finger that went down on the rows drags them.
    if (m_bDragArmed && m_layout.nScrollMode == kListScrollKinetic && IsInRowsArea(point))
        Drag(point);

    int item = -1, sub = -1;
    const int region = HitTest(point.x, point.y, &item, &sub);
    if (!IsValidItem(item)) {
        UnpressFolder();
        return;
    }
    if (region == m_press.region && item == m_press.item)
        return;
    if (m_bDragging) {
        if (region != m_press.region)
            StartCoast();
        ReportLeave();
        return;
    }
    if (region != m_press.region)
        ResetPressedIcon();
    ReportLeave();
}

void CUL2DList::ReportLeave() {
    if (m_bLeaveReported)
        return;
    UINT id = 0;
    switch (m_press.region) {
    case kListRegionRow:
        id = m_uiMsgRowLeave;
        break;
    case kListRegionHeader:
        id = m_uiMsgHeaderLeave;
        break;
    case kListRegionTopHeader:
        id = m_uiMsgTopHeaderLeave;
        break;
    default:
        return;
    }
    NotifyExtended(id, static_cast<WPARAM>(m_press.item), 0);
    m_bLeaveReported = true;
}

void CUL2DList::ResetPressedIcon() {
    const int column = m_press.sub;
    CUL2DListItem* record = GetItem(m_press.item);
    switch (m_press.region) {
    case kListRegionIcon: {
        const CUL2DListIconColumn* source = m_layout.iconColumns.At(column);
        CUL2DListItemIcon* icon = record ? record->GetIcon(column) : nullptr;
        if (source && icon)
            icon->nImage = source->images.normal;
        break;
    }
    case kListRegionHeaderIcon: {
        const CUL2DListIconColumn* source = m_layout.groupHeader.icons.At(column);
        CUL2DListItemIcon* icon = record ? record->GetHeaderIcon(column) : nullptr;
        if (source && icon)
            icon->nImage = source->images.normal;
        break;
    }
    case kListRegionTopIcon:
        if (CUL2DListIconColumn* own = m_layout.topHeader.icons.At(column))
            own->nOwnImage = own->images.normal;
        break;
    default:
        return;
    }
    RedrawOnHost();
}

void CUL2DList::OnLButtonDblClk(CPoint point) {
    if (!m_bVisible || m_bInputLock || !IsInRowsArea(point))
        return;
    m_bDoubleClickPending = true;
    OnLButtonDown(point);
}

void CUL2DList::OnTimer(UINT_PTR id) {
    // The host's other timers (a text marquee) share the window's WM_TIMER.
    if (id >= TID_LIST_NEXT && id <= TID_LIST_LONG_PRESS && !IsListTimerRunning(id))
        return;
    switch (id) {
    case TID_LIST_NEXT:
    case TID_LIST_PREV: {
        const bool next = id == TID_LIST_NEXT;
        if (m_layout.nScrollMode == kListScrollPaged)
            TurnPage(next);
        else if (next)
            StepNext();
        else
            StepPrev();
        break;
    }
    case TID_LIST_COAST_END:
        StopListTimer(TID_LIST_COAST_END);
        StopScroll();
        m_bDecelerating = false;
        break;
    case TID_LIST_LONG_PRESS:
        StopListTimer(TID_LIST_LONG_PRESS);
        Notify(m_uiMsgLongPress, static_cast<WPARAM>(m_nLongPressItem), 0);
        m_nLongPressItem = -1;
        break;
    case TID_LIST_STEP_NEXT_ONCE:
        StepNext();
        break;
    case TID_LIST_STEP_PREV_ONCE:
        StepPrev();
        break;
    case TID_LIST_SCROLL_NEXT_ONCE:
        ScrollNextBy(m_nPendingScroll.load());
        break;
    case TID_LIST_SCROLL_PREV_ONCE:
        ScrollPrevBy(m_nPendingScroll.load());
        break;
    default:
        break;
    }
}
