// Item lists: records, the play order with and without shuffle, and the
// current position that wraps.
#include "ui/item_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

namespace {

// A list of n records; record i has the value i, so the tests can tell
// records apart after they moved.
CUL2DItemList MakeList(int n) {
    CUL2DItemList list;
    for (int i = 0; i < n; ++i) {
        CUL2DListItem item;
        item.nItemValue = i;
        EXPECT_TRUE(list.AddItem(item));
    }
    return list;
}

std::vector<int> OrderOf(const CUL2DItemList& list) {
    std::vector<int> order;
    for (int p = 0; p < list.GetCount(); ++p)
        order.push_back(list.GetOrderAt(p));
    return order;
}

std::vector<int> ValuesOf(const CUL2DItemList& list) {
    std::vector<int> values;
    for (int i = 0; i < list.GetCount(); ++i)
        values.push_back(list.GetItem(i)->nItemValue);
    return values;
}

std::vector<int> Identity(int n) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

bool IsPermutation(std::vector<int> order) {
    std::sort(order.begin(), order.end());
    return order == Identity(static_cast<int>(order.size()));
}

// A random source that repeats the given draws.
CUL2DItemList::RandomSource Script(std::vector<int> draws) {
    size_t next = 0;
    return [draws, next]() mutable { return draws[next++ % draws.size()]; };
}

// Four records in the play order {2, 1, 3, 0}, at position 0.
CUL2DItemList MakeShuffledList() {
    CUL2DItemList list = MakeList(4);
    list.SetRandomSource(Script({0, 1, 1, 2, 0, 0, 2}));
    list.SetCurrentIndex(2);
    list.BuildOrder(true);
    EXPECT_EQ(OrderOf(list), (std::vector<int>{2, 1, 3, 0}));
    return list;
}

} // namespace

TEST(ItemListTest, EmptyListAnswersMinusOneAndChangesNothing) {
    CUL2DItemList list;
    list.SetCurrentIndex(1);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Next(), -1);
    EXPECT_EQ(list.Prev(), -1);
    EXPECT_EQ(list.GetCurrentOrder(), -1);
    EXPECT_EQ(list.GetCurrentIndex(), -1);
    EXPECT_EQ(list.GetItem(0), nullptr);
    EXPECT_FALSE(list.RemoveItem(0));
    EXPECT_FALSE(list.MoveUp(0));
    EXPECT_FALSE(list.MoveDown(0));
    list.BuildOrder(false);
    list.BuildOrder(true);

    for (int i = 0; i < 3; ++i)
        list.AddItem(CUL2DListItem());
    EXPECT_EQ(list.GetCurrentIndex(), 1) << "the stored position survived";
    EXPECT_EQ(OrderOf(list), Identity(3));
}

TEST(ItemListTest, AddItemStoresACopyAndPlaysItLast) {
    CUL2DItemList list = MakeList(2);
    CUL2DListItem item;
    item.nItemValue = 7;
    item.strPath = L"\\USB DISK\\a.mp3";
    item.AllocTexts(1);
    EXPECT_TRUE(list.AddItem(item));
    item.strPath = L"changed";
    item.pTexts[0].strText = L"a.mp3";

    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItem(2)->strPath, L"\\USB DISK\\a.mp3") << "stored by value";
    EXPECT_EQ(list.GetItem(2)->GetText(0)->strText, L"a.mp3") << "sharing the caller's texts";
    EXPECT_EQ(OrderOf(list), Identity(3));
}

TEST(ItemListTest, IndexesOutsideTheListAreRefused) {
    for (int i : {-1, INT_MIN, 3, 4, INT_MAX}) {
        CUL2DItemList list = MakeList(3);
        list.SetCurrentIndex(i);
        EXPECT_EQ(list.GetCurrentIndex(), -1) << i;
        EXPECT_EQ(list.GetCurrentOrder(), -1) << i;
        EXPECT_EQ(list.GetOrderAt(i), -1) << i;
        EXPECT_EQ(list.GetItem(i), nullptr) << i;
        EXPECT_EQ(static_cast<const CUL2DItemList&>(list).GetItem(i), nullptr) << i;
        EXPECT_FALSE(list.RemoveItem(i)) << i;
        EXPECT_EQ(ValuesOf(list), Identity(3)) << i;
        EXPECT_EQ(OrderOf(list), Identity(3)) << i;
    }
}

TEST(ItemListTest, NextAndPrevWrapAtBothEnds) {
    // Four records; positions past either end and far outside the list
    // wrap to the first (Next) or the last (Prev) position.
    const struct {
        int start;
        int afterNext;
        int afterPrev;
    } cases[] = {
        {-1, 0, 3}, {0, 1, 3},  {1, 2, 0}, {2, 3, 1},       {3, 0, 2},
        {4, 0, 3},  {-7, 0, 3}, {9, 0, 3}, {INT_MAX, 0, 3}, {INT_MIN, 0, 3},
    };
    for (const auto& c : cases) {
        for (bool next : {true, false}) {
            const char* op = next ? "Next" : "Prev";
            const int expected = next ? c.afterNext : c.afterPrev;
            CUL2DItemList list = MakeShuffledList();
            list.SetCurrentIndex(c.start);
            const int record = next ? list.Next() : list.Prev();
            EXPECT_EQ(list.GetCurrentIndex(), expected) << op << " from " << c.start;
            EXPECT_EQ(record, list.GetOrderAt(expected))
                << op << " from " << c.start << " returns the record played there";
            EXPECT_EQ(list.GetCurrentOrder(), record) << op << " from " << c.start;
        }
    }

    CUL2DItemList one = MakeList(1);
    EXPECT_EQ(one.Next(), 0);
    EXPECT_EQ(one.Next(), 0);
    EXPECT_EQ(one.Prev(), 0);
    EXPECT_EQ(one.GetCurrentIndex(), 0);
}

TEST(ItemListTest, ShuffleFollowsItsDrawsAndKeepsTheCurrentRecordFirst) {
    const struct {
        const char* name;
        int count;
        int current;
        std::vector<int> draws;
        std::vector<int> order;
        int position;
    } cases[] = {
        {"one record", 1, 0, {3}, {0}, 0},
        {"two records, the second current", 2, 1, {5}, {1, 0}, 0},
        {"two records, none current", 2, -1, {5}, {0, 1}, -1},
        {"four records, the third current", 4, 2, {0, 1, 1, 2, 0, 0, 2}, {2, 1, 3, 0}, 0},
        {"four records, the first current", 4, 0, {0, 1, 1, 2, 0, 0, 2}, {0, 1, 3, 2}, 0},
        {"negative draws", 3, 1, {-1, -2}, {1, 0, 2}, 0},
    };
    for (const auto& c : cases) {
        CUL2DItemList list = MakeList(c.count);
        list.SetRandomSource(Script(c.draws));
        list.SetCurrentIndex(c.current);
        list.BuildOrder(true);
        EXPECT_EQ(OrderOf(list), c.order) << c.name;
        EXPECT_EQ(list.GetCurrentIndex(), c.position) << c.name;
        EXPECT_EQ(ValuesOf(list), Identity(c.count)) << c.name << ": records stay in place";
    }
}

TEST(ItemListTest, ShuffleWithTheLibraryGeneratorIsAPermutationWithTheCurrentFirst) {
    for (int count : {2, 3, 10, 57}) {
        for (int position : {0, 1, count - 1}) {
            CUL2DItemList list = MakeList(count);
            list.SetCurrentIndex(position);
            list.BuildOrder(true);
            const std::vector<int> order = OrderOf(list);
            EXPECT_TRUE(IsPermutation(order)) << count << " records";
            EXPECT_EQ(order[0], position) << count << " records, current " << position;
            EXPECT_EQ(list.GetCurrentIndex(), 0) << count << " records, current " << position;

            list.Next(); // a reshuffle keeps whatever record is current now
            const int playing = list.GetCurrentOrder();
            list.BuildOrder(true);
            EXPECT_EQ(list.GetCurrentOrder(), playing) << count << " records";
            EXPECT_TRUE(IsPermutation(OrderOf(list))) << count << " records";
        }
    }
}

TEST(ItemListTest, UnshuffledOrderIsRestoredWithTheSameRecordCurrent) {
    CUL2DItemList list = MakeShuffledList();
    list.Next();
    list.Next();
    ASSERT_EQ(list.GetCurrentOrder(), 3);
    list.BuildOrder(false);
    EXPECT_EQ(OrderOf(list), Identity(4));
    EXPECT_EQ(list.GetCurrentIndex(), 3);
    EXPECT_EQ(list.GetCurrentOrder(), 3);
}

TEST(ItemListTest, WithoutACurrentPositionOnlyTheUnshuffledOrderResetsIt) {
    // A stored position beyond the list shows once the list has grown past it.
    for (bool shuffle : {false, true}) {
        CUL2DItemList list = MakeList(3);
        list.SetRandomSource(Script({1, 0}));
        list.SetCurrentIndex(5);
        list.BuildOrder(shuffle);
        EXPECT_TRUE(IsPermutation(OrderOf(list))) << "shuffle " << shuffle;
        for (int i = 0; i < 4; ++i)
            list.AddItem(CUL2DListItem());
        EXPECT_EQ(list.GetCurrentIndex(), shuffle ? 5 : -1) << "shuffle " << shuffle;
    }
}

TEST(ItemListTest, ClearKeepsThePositionAndTheSpareValue) {
    CUL2DItemList list = MakeShuffledList();
    list.SetCurrentIndex(2);
    list.SetNumberBase(3);
    list.SetSpare(1);
    EXPECT_TRUE(list.Clear());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetNumberBase(), 0);
    EXPECT_EQ(list.GetSpare(), 1);

    for (int i = 0; i < 3; ++i)
        list.AddItem(CUL2DListItem());
    EXPECT_EQ(OrderOf(list), Identity(3)) << "the order starts again";
    EXPECT_EQ(list.GetCurrentIndex(), 2);
}

TEST(ItemListTest, RemoveItemKeepsTheOrderAPermutationOfTheRest) {
    const struct {
        const char* name;
        bool shuffled;
        int removed;
        std::vector<int> values;
        std::vector<int> order;
    } cases[] = {
        {"first, unshuffled", false, 0, {1, 2, 3}, {0, 1, 2}},
        {"middle, unshuffled", false, 1, {0, 2, 3}, {0, 1, 2}},
        {"last, unshuffled", false, 3, {0, 1, 2}, {0, 1, 2}},
        // {2, 1, 3, 0} without record 1, the later records renumbered
        {"middle, shuffled", true, 1, {0, 2, 3}, {1, 2, 0}},
        {"the first played, shuffled", true, 2, {0, 1, 3}, {1, 2, 0}},
        {"last, shuffled", true, 3, {0, 1, 2}, {2, 1, 0}},
    };
    for (const auto& c : cases) {
        CUL2DItemList list = c.shuffled ? MakeShuffledList() : MakeList(4);
        list.SetCurrentIndex(1);
        EXPECT_TRUE(list.RemoveItem(c.removed)) << c.name;
        EXPECT_EQ(ValuesOf(list), c.values) << c.name;
        EXPECT_EQ(OrderOf(list), c.order) << c.name;
        EXPECT_EQ(list.GetCurrentIndex(), 1) << c.name << ": the position is the caller's";
    }
}

TEST(ItemListTest, MoveUpAndDownSwapRecordsWithinTheList) {
    const struct {
        bool up;
        int i;
        bool moved;
        std::vector<int> values;
    } cases[] = {
        {true, 0, false, {0, 1, 2}},   {true, -1, false, {0, 1, 2}},
        {true, 3, false, {0, 1, 2}},   {true, 1, true, {1, 0, 2}},
        {true, 2, true, {0, 2, 1}},    {false, 2, false, {0, 1, 2}},
        {false, -1, false, {0, 1, 2}}, {false, 0, true, {1, 0, 2}},
        {false, 1, true, {0, 2, 1}},   {false, INT_MIN, false, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        CUL2DItemList list = MakeList(3);
        const char* op = c.up ? "MoveUp" : "MoveDown";
        EXPECT_EQ(c.up ? list.MoveUp(c.i) : list.MoveDown(c.i), c.moved) << op << " " << c.i;
        EXPECT_EQ(ValuesOf(list), c.values) << op << " " << c.i;
        EXPECT_EQ(OrderOf(list), Identity(3)) << op << " " << c.i << ": the order stays";
    }
}

TEST(ItemListTest, ACopiedListHasItsOwnOrderAndSharesTheRecordsArrays) {
    CUL2DItemList shown = MakeShuffledList();
    shown.GetItem(0)->AllocTexts(1);
    shown.SetNumberBase(2);
    shown.SetSpare(1);

    CUL2DItemList saved = shown;
    EXPECT_EQ(OrderOf(saved), OrderOf(shown));
    EXPECT_EQ(saved.GetCurrentIndex(), shown.GetCurrentIndex());
    EXPECT_EQ(saved.GetNumberBase(), 2);
    EXPECT_EQ(saved.GetSpare(), 1);
    EXPECT_TRUE(saved.GetItem(0)->pTexts.Shares(shown.GetItem(0)->pTexts));

    shown.Clear();
    EXPECT_EQ(saved.GetCount(), 4);
    EXPECT_EQ(saved.GetItem(0)->nTextCount, 1);
}
