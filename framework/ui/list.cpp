// The list view's setup, its timers and what it forwards to the attached
// item list.
#include "ui/list.h"

#include "ui/text.h"

CUL2DList::CUL2DList() = default;
CUL2DList::~CUL2DList() = default;

void CUL2DList::SetHostWindow(CWnd* host) {
    m_windowHost.SetWindow(host);
}

void CUL2DList::StartListTimer(UINT_PTR id, UINT periodMs) {
    m_pHost->StartTimer(id, periodMs);
    m_runningTimers |= 1u << (id - TID_LIST_NEXT);
}

// A program's own timer of the same id on the host (a text marquee) is
// left alone.
void CUL2DList::StopListTimer(UINT_PTR id) {
    if (!IsListTimerRunning(id))
        return;
    m_pHost->StopTimer(id);
    m_runningTimers &= ~(1u << (id - TID_LIST_NEXT));
}

bool CUL2DList::IsListTimerRunning(UINT_PTR id) const {
    return id >= TID_LIST_NEXT && id <= TID_LIST_LONG_PRESS &&
           (m_runningTimers & (1u << (id - TID_LIST_NEXT))) != 0;
}

void CUL2DList::SetPadding(int offsetX, int offsetY) {
    m_nOffsetX = offsetX;
    m_nOffsetY = offsetY;
    ClampScroll(false);
}

void CUL2DList::ResetScroll() {
    m_nScrollPos = 0;
    m_nTopIndex = 0;
    m_nPartialShift = 0;
    m_nHeaderShift = 0;
}

void CUL2DList::SetCurrentIndex(int position) {
    if (m_pItemList)
        m_pItemList->SetCurrentIndex(position);
}

int CUL2DList::GetCurrentIndex() const {
    return m_pItemList ? m_pItemList->GetCurrentIndex() : -1;
}

int CUL2DList::GetCurrentOrder() const {
    return m_pItemList ? m_pItemList->GetCurrentOrder() : -1;
}

int CUL2DList::NextItem() {
    return m_pItemList ? m_pItemList->Next() : -1;
}

int CUL2DList::PrevItem() {
    return m_pItemList ? m_pItemList->Prev() : -1;
}

void CUL2DList::BuildOrder(bool shuffle) {
    if (m_pItemList)
        m_pItemList->BuildOrder(shuffle);
}

