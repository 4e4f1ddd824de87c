// Scrolling by pixels, scroll modes 1 (one row pitch per step) and 2
// (kinetic: steps that accelerate while an arrow is held, dragging,
// coasting). The scroll position counts pixels from the top of the first
// row; the top index and the partial-row shift that drawing uses follow
// from it. A row pitch of 0 (the layout's initial row rectangle) keeps the
// list at its start rather than dividing by it.
#include "ui/list.h"

#include <algorithm>
#include <cstdlib>

namespace {

int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

} // namespace

int64_t CUL2DList::TotalHeight(bool extras) const {
    int64_t total = static_cast<int64_t>(GetRowCount()) * GetRowPitch();
    if (extras)
        total += m_nHeaderShift + m_nOffsetY;
    return total;
}

int64_t CUL2DList::PageHeight() const {
    return static_cast<int64_t>(m_layout.nItemsPerPage / m_layout.ItemsPerRow()) * GetRowPitch();
}

void CUL2DList::UpdateVelocity() {
    if (!m_bDecelerating) {
        m_nVelocity += 4;
        return;
    }
    m_nVelocity -= 4 * (m_nVelocity / 10);
    if (m_nVelocity <= 10)
        m_nVelocity = 0;
}

void CUL2DList::StepPrev() {
    m_bDragging = true;
    m_bMovingUp = true;
    m_bMovingDown = false;
    if (m_layout.nScrollMode == kListScrollKinetic) {
        UpdateVelocity();
        m_nScrollPos -= m_nVelocity;
    } else if (m_layout.nScrollMode == kListScrollLine) {
        m_nVelocity = GetRowPitch();
        m_nScrollPos -= GetRowPitch();
    }
    if (m_nScrollPos > 0) {
        StartListTimer(TID_LIST_PREV, kListPageTimerMs);
        m_nSteppingArrow = -1;
    } else {
        m_nScrollPos = 0;
        StopScroll();
    }
    UpdateTopFromScroll(true);
    RedrawOnHost();
}

void CUL2DList::StepNext() {
    const int pages = GetPageCount();
    if (pages <= 1 || pages < GetPage(-1))
        return;
    m_bDragging = true;
    m_bMovingDown = true;
    m_bMovingUp = false;
    if (m_layout.nScrollMode == kListScrollKinetic) {
        UpdateVelocity();
        m_nScrollPos += m_nVelocity;
    } else if (m_layout.nScrollMode == kListScrollLine) {
        m_nVelocity = GetRowPitch();
        m_nScrollPos += GetRowPitch();
    }
    const int64_t total = TotalHeight(true);
    if (m_nScrollPos + PageHeight() < total) {
        StartListTimer(TID_LIST_NEXT, kListPageTimerMs);
        m_nSteppingArrow = 1;
    } else {
        m_nScrollPos = std::max<int64_t>(0, total - PageHeight());
        StopScroll();
    }
    UpdateTopFromScroll(true);
    RedrawOnHost();
}

void CUL2DList::ScrollPrevBy(int pixels) {
    m_bDragging = true;
    m_bMovingUp = true;
    if (m_layout.nScrollMode == kListScrollKinetic)
        m_nScrollPos += pixels;
    if (m_nScrollPos <= 0)
        m_nScrollPos = 0;
    UpdateTopFromScroll(true);
    RedrawOnHost();
}

void CUL2DList::ScrollNextBy(int pixels) {
    const int pages = GetPageCount();
    if (pages == 0 || pages < GetPage(-1))
        return;
    m_bDragging = true;
    m_bMovingDown = true;
    if (m_layout.nScrollMode == kListScrollKinetic) {
        m_nScrollPos += pixels;
    } else if (m_layout.nScrollMode == kListScrollLine) {
        m_nVelocity = GetRowPitch();
        m_nScrollPos += GetRowPitch();
    }
    ClampScroll(true);
    RedrawOnHost();
}

void CUL2DList::StopScroll() {
    m_nVelocity = kListStartVelocity;
    StopListTimer(TID_LIST_PREV);
    StopListTimer(TID_LIST_NEXT);
    m_bDragging = false;
    m_bMovingDown = false;
    m_bMovingUp = false;
    m_nSteppingArrow = 0;
}

void CUL2DList::StartCoast() {
    if (!m_bDragging || m_layout.nScrollMode != kListScrollKinetic)
        return;
    StartListTimer(TID_LIST_COAST_END, kListCoastMs);
    m_bDecelerating = true;
}

void CUL2DList::ClampScroll(bool extras) {
    const int64_t total = TotalHeight(extras);
    const int64_t page = PageHeight();
    if (m_nScrollPos + page > total)
        m_nScrollPos = total - page;
    if (m_nScrollPos < 0)
        m_nScrollPos = 0;
    UpdateTopFromScroll(extras);
}

void CUL2DList::UpdateTopFromScroll(bool afterStep) {
    const int64_t pitch = GetRowPitch();
    if (pitch <= 0) {
        m_nTopIndex = 0;
        m_nPartialShift = 0;
        return;
    }
    int top;
    if (afterStep && m_layout.ItemsPerRow() == 1) {
        const CUL2DListHeader& group = m_layout.groupHeader;
        const int headerHeight = group.bEnabled ? HeightOf(group.rect) : 0;
        const int rows = GetRowCount();
        top = std::clamp(m_nTopIndex, 0, std::max(rows, 0));
        while (top > 0 && m_nScrollPos < top * pitch) {
            --top;
            if (m_bHeaderOnTop) {
                m_nScrollPos += headerHeight;
                m_bHeaderOnTop = false;
            }
        }
        while (top < rows && m_nScrollPos >= (top + 1) * pitch) {
            ++top;
            if (m_bHeaderOnTop) {
                m_nScrollPos -= headerHeight;
                m_bHeaderOnTop = false;
            }
        }
        if (group.bEnabled && headerHeight > 0) {
            const bool startsGroup = StartsGroup(top);
            if (startsGroup && m_nScrollPos < (top + 1) * pitch)
                m_nScrollPos += headerHeight;
            else if (!startsGroup && m_nScrollPos >= (top + 1) * pitch)
                m_nScrollPos -= headerHeight;
        }
        m_nPartialShift = static_cast<int>(std::clamp<int64_t>(top * pitch - m_nScrollPos,
                                                               -pitch, 0));
    } else {
        const int64_t position = std::max<int64_t>(0, m_nScrollPos);
        top = static_cast<int>(position / pitch) * m_layout.ItemsPerRow();
        m_nPartialShift = -static_cast<int>(position % pitch);
    }
    if (top > 0)
        top -= m_layout.nReservedFirstRow;
    m_nTopIndex = top;
}

int64_t CUL2DList::GetScrollAtPoint(int x, int y) const {
    const POINT p = {x, y};
    if (!::PtInRect(&m_scrollBar.rcTrackTouch, p))
        return -1;
    const int64_t total = static_cast<int64_t>(GetRowCount()) * GetRowPitch() + m_nHeaderShift;
    if (total <= 0)
        return 0;
    const RECT& range = m_scrollBar.rcThumbRange;
    if (HeightOf(range) <= 0)
        return -1; // a thumb that cannot travel maps no point
    int64_t position = static_cast<int64_t>(static_cast<double>(y - range.top) *
                                            static_cast<double>(total) / HeightOf(range));
    if (position + PageHeight() > total)
        position = total - PageHeight();
    if (position < GetRowPitch())
        position = 0;
    return position;
}

void CUL2DList::Drag(const POINT& p) {
    m_bDecelerating = false;
    m_ptCurrent = p;
    m_nDragDelta = p.y - m_ptPrevious.y;
    // The threshold is taken from the press, so a slow drag starts too.
    if (std::abs(p.y - m_ptPress.y) > kListDragThreshold || m_bDragging) {
        if (m_nDragDelta > 0) {
            if (m_bMovingDown)
                StopScroll();
            ScrollPrevBy(-m_nDragDelta);
        } else if (m_nDragDelta < 0) {
            if (m_bMovingUp)
                StopScroll();
            ScrollNextBy(-m_nDragDelta);
        }
    }
    m_ptPrevious = m_ptCurrent;
}

void CUL2DList::StartStepNextThread() {
    m_pHost->PostTimer(TID_LIST_STEP_NEXT_ONCE);
}

void CUL2DList::StartStepPrevThread() {
    m_pHost->PostTimer(TID_LIST_STEP_PREV_ONCE);
}

void CUL2DList::StartScrollNextThread(int step) {
    m_nPendingScroll = step;
    m_pHost->PostTimer(TID_LIST_SCROLL_NEXT_ONCE);
}

void CUL2DList::StartScrollPrevThread(int step) {
    m_nPendingScroll = step;
    m_pHost->PostTimer(TID_LIST_SCROLL_PREV_ONCE);
}
