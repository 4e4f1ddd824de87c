#include "ui/item_list.h"

#include "ui/drawing_changes.h"

#include <ce/debug.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace {

// Steps by one with wrap-around of the int itself, so that a position set
// far out of range by SetCurrentIndex cannot overflow.
int Stepped(int value, int delta) {
    return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(delta));
}

} // namespace

int CUL2DItemList::GetCurrentIndex() const {
    return IsPosition(nCurrId) ? nCurrId : -1;
}

int CUL2DItemList::GetCurrentOrder() const {
    return GetOrderAt(nCurrId);
}

int CUL2DItemList::GetOrderAt(int position) const {
    return IsPosition(position) ? m_order[position] : -1;
}

// A list view compares the records of the rows it shows at each paint, so
// neither reading nor writing through the pointer needs a mark.
CUL2DListItem* CUL2DItemList::GetItem(int i) {
    return IsPosition(i) ? &m_items[i] : nullptr;
}

const CUL2DListItem* CUL2DItemList::GetItem(int i) const {
    return IsPosition(i) ? &m_items[i] : nullptr;
}

bool CUL2DItemList::AddItem(const CUL2DListItem& item) {
    m_items.push_back(item);
    m_order.push_back(GetCount() - 1);
    MarkDrawingChanged();
    return true;
}

bool CUL2DItemList::RemoveItem(int i) {
    if (!IsPosition(i))
        return false;
    m_items.erase(m_items.begin() + i);
    // The entry that names record i goes (in the unshuffled order it sits
    // at position i); later records moved down by one, and so do the
    // entries that name them, so no entry is left pointing past the end.
    auto entry = std::find(m_order.begin(), m_order.end(), i);
    m_order.erase(entry != m_order.end() ? entry : m_order.begin() + i);
    for (int32_t& index : m_order) {
        if (index > i)
            --index;
    }
    MarkDrawingChanged();
    NKDbgPrintfW(L"\nRemoved item %d", i);
    return true;
}

bool CUL2DItemList::Clear() {
    m_items.clear();
    m_order.clear();
    m_nNumberBase = 0;
    MarkDrawingChanged();
    return true;
}

bool CUL2DItemList::MoveUp(int i) {
    if (i <= 0 || i >= GetCount())
        return false;
    std::swap(m_items[i - 1], m_items[i]);
    MarkDrawingChanged();
    return true;
}

bool CUL2DItemList::MoveDown(int i) {
    if (i < 0 || i >= GetCount() - 1)
        return false;
    std::swap(m_items[i], m_items[i + 1]);
    MarkDrawingChanged();
    return true;
}

void CUL2DItemList::SortItems(
    const std::function<bool(const CUL2DListItem&, const CUL2DListItem&)>& less) {
    // A merge sort stays inside the records even when a program's
    // comparison is not a strict ordering.
    std::stable_sort(m_items.begin(), m_items.end(), less);
    MarkDrawingChanged();
}

int CUL2DItemList::Next() {
    if (GetCount() < 1)
        return -1;
    nCurrId = Stepped(nCurrId, 1);
    NKDbgPrintfW(L"\n Next: nCurrId: %d", nCurrId);
    if (!IsPosition(nCurrId)) {
        nCurrId = 0;
        NKDbgPrintfW(L"\n Next: nCurrId: %d", nCurrId);
    }
    MarkDrawingChanged();
    return m_order[nCurrId];
}

int CUL2DItemList::Prev() {
    if (GetCount() < 1)
        return -1;
    nCurrId = Stepped(nCurrId, -1);
    if (!IsPosition(nCurrId))
        nCurrId = GetCount() - 1;
    MarkDrawingChanged();
    return m_order[nCurrId];
}

void CUL2DItemList::BuildOrder(bool shuffle) {
    const int count = GetCount();
    if (count < 1)
        return;
    const int current = GetCurrentOrder();
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), 0);
    if (shuffle) {
        Shuffle(current);
    } else {
        // In 0..n-1 record c sits at position c.
        nCurrId = current;
    }
    MarkDrawingChanged();
}

// The current record goes to position 0, then n-1 swaps of two different
// positions drawn from 1..n-1, so it stays first. With two records no two
// different positions can be drawn and only the first step acts.
void CUL2DItemList::Shuffle(int current) {
    if (!m_randomSource)
        srand(GetTickCount());
    if (current >= 0) {
        std::swap(m_order[current], m_order[0]);
        nCurrId = 0;
    }
    const int count = GetCount();
    for (int swap = 0; swap < count - 1; ++swap) {
        const int range = count - 1;
        const int a = Draw() % range + 1;
        int b = Draw() % range + 1;
        for (int tries = 1; b == a && tries < count; ++tries)
            b = Draw() % range + 1;
        std::swap(m_order[a], m_order[b]);
    }
}

int CUL2DItemList::Draw() {
    const int value = m_randomSource ? m_randomSource() : rand();
    // Without its sign bit a draw taken modulo the range is never negative.
    return static_cast<int>(static_cast<unsigned>(value) & 0x7FFFFFFFu);
}
