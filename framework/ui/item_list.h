// The data model behind a scrolling list: the records in display order,
// a play order (position p holds the index of the record played p-th) and
// the current position in it, which Next and Prev move with wrapping. The
// program owns its item lists and attaches one to the list view.
//
// Every operation keeps the play order a permutation of the record
// indexes. Out-of-range indexes are answered with -1, null or false.
#pragma once

#include "ui/drawing_changes.h"
#include "ui/item_record.h"

#include <cstdint>
#include <functional>
#include <vector>

class CUL2DItemList {
  public:
    // One draw of the shuffle; any value, taken modulo the range.
    using RandomSource = std::function<int()>;

    int GetCount() const { return static_cast<int>(m_items.size()); }

    // nCurrId when it names a position of the play order, else -1.
    int GetCurrentIndex() const;
    // Stored unchecked; readers check it.
    void SetCurrentIndex(int position) { AssignDrawn(nCurrId, position); }
    // The record index at the current position, or -1.
    int GetCurrentOrder() const;
    // The record index at play-order position p, or -1.
    int GetOrderAt(int position) const;

    CUL2DListItem* GetItem(int i);
    const CUL2DListItem* GetItem(int i) const;

    // Appends a copy (sharing the record's arrays) and plays it last.
    bool AddItem(const CUL2DListItem& item);
    // Removes record i and its play-order entry; the entries naming later
    // records are renumbered. The current position is left to the caller.
    bool RemoveItem(int i);
    // Empties records and play order and sets the number base to 0; the
    // current position and the spare value stay.
    bool Clear();
    // Swap records i-1 and i (i+1 and i); the play order is not touched.
    bool MoveUp(int i);
    bool MoveDown(int i);

    // Sorts the records in place by `less`; the play order is not touched.
    void SortItems(const std::function<bool(const CUL2DListItem&, const CUL2DListItem&)>& less);

    // Step the current position forward or back, wrapping at both ends,
    // and return the record index there; -1 for an empty list.
    int Next();
    int Prev();
    // Rebuilds the play order as 0..n-1, or shuffled with the current
    // record moved to position 0, keeping the current record current.
    void BuildOrder(bool shuffle);

    // Subtracted from a row's index when the list view numbers its rows;
    // the media programs raise it by one for each folder they add.
    int GetNumberBase() const { return m_nNumberBase; }
    void SetNumberBase(int base) { AssignDrawn(m_nNumberBase, base); }
    // A value the program keeps with the list; the library never reads it.
    int GetSpare() const { return m_nSpare; }
    void SetSpare(int value) { AssignDrawn(m_nSpare, value); }

    // Where the shuffle draws its numbers: by default the C library's
    // generator, seeded from the tick count at each shuffle. An empty
    // source restores that.
    void SetRandomSource(RandomSource source) { m_randomSource = std::move(source); }

  private:
    bool IsPosition(int position) const { return position >= 0 && position < GetCount(); }
    int Draw();
    void Shuffle(int current);

    // A list given another list's records by assignment marks the change.
    CUL2DAssignmentMarks m_assignmentMarks;
    std::vector<CUL2DListItem> m_items;
    std::vector<int32_t> m_order;
    int32_t nCurrId = -1;
    int32_t m_nSpare = 0;
    int32_t m_nNumberBase = 0;
    RandomSource m_randomSource;
};
