// Item records: their defaults, the arrays that copies share, and how
// those arrays are made and let go.
#include "ui/item_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Counts its live instances, so a test sees an array freed exactly once.
struct CLiveCounter {
    static int s_live;
    CLiveCounter() { ++s_live; }
    CLiveCounter(const CLiveCounter&) { ++s_live; }
    ~CLiveCounter() { --s_live; }
};
int CLiveCounter::s_live = 0;

// A record with two texts, one icon and one picture, as a media program
// makes a folder entry.
CUL2DListItem MakeFolderEntry() {
    CUL2DListItem item;
    item.nItemType = kListItemFolder;
    item.strPath = L"\\SDMMC DISK\\Music";
    item.AllocTexts(2);
    item.pTexts[0].bVisible = 0;
    item.pTexts[1].strText = L"Music";
    item.AllocIcons(1);
    item.pIcons[0].nImage = 58;
    item.AllocPictures(1);
    item.pPictures[0].nImage = 36;
    return item;
}

} // namespace

TEST(ItemRecordTest, StartsWithEveryFieldDefined) {
    const CUL2DListItem item;
    const struct {
        const char* field;
        int value;
        int expected;
    } cases[] = {
        {"nItemType (file)", item.nItemType, kListItemFile},
        {"nItemValue", item.nItemValue, 1},
        {"nItemIndex", item.nItemIndex, 0},
        {"nTextCount", item.nTextCount, 0},
        {"nIconCount", item.nIconCount, 0},
        {"nHeaderIconCount", item.nHeaderIconCount, 0},
        {"nPictureCount", item.nPictureCount, 0},
        {"nUser1", item.nUser1, 0},
        {"nUser2", item.nUser2, 0},
        {"nUser3", item.nUser3, 0},
        {"nUser4", item.nUser4, 0},
        {"bPressed", item.bPressed, 0},
        {"bSelected", item.bSelected, 0},
        {"normal image (0 draws nothing)", item.stateImages.normal, 0},
        {"pressed image", item.stateImages.pressed, 0},
        {"selected image", item.stateImages.selected, 0},
        {"nKind", item.nKind, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.field;

    EXPECT_TRUE(item.strPath.IsEmpty());
    EXPECT_FALSE(item.pIcons);
    EXPECT_FALSE(item.pHeaderIcons);
    EXPECT_FALSE(item.pPictures);
    // A name entry exists for readers of the first text, but no text is counted.
    ASSERT_NE(item.pTexts.At(0), nullptr);
    EXPECT_TRUE(item.pTexts[0].strText.IsEmpty());
    EXPECT_EQ(item.pTexts[0].bVisible, 1);
    EXPECT_EQ(item.GetText(0), nullptr);
}

TEST(ItemRecordTest, AllocGivesEntriesWithTheirDefaults) {
    CUL2DListItem item;
    item.AllocTexts(3);
    item.AllocIcons(2);
    item.AllocPictures(4);
    ASSERT_EQ(item.nTextCount, 3);
    ASSERT_EQ(item.nIconCount, 2);
    ASSERT_EQ(item.nPictureCount, 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(item.GetText(i)->strText.IsEmpty()) << "text " << i;
        EXPECT_EQ(item.GetText(i)->bVisible, 1) << "text " << i;
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(item.GetIcon(i)->bVisible, 1) << "icon " << i;
        EXPECT_EQ(item.GetIcon(i)->nImage, 0) << "icon " << i;
    }
    for (int i = 0; i < 4; ++i) {
        const CUL2DListItemPicture* cell = item.GetPicture(i);
        EXPECT_EQ(cell->pSurface, nullptr) << "picture " << i;
        EXPECT_EQ(cell->nImage, 0) << "picture " << i;
        EXPECT_EQ(cell->bFromSurface, 0) << "picture " << i;
        EXPECT_EQ(cell->bVisible, 1) << "picture " << i;
    }
}

TEST(ItemRecordTest, CopiesShareTheirArraysButNotThePath) {
    CUL2DListItem original = MakeFolderEntry();
    original.bSelected = 1;
    original.stateImages.Set(4, 5, 6);
    original.nKind = 2;

    CUL2DListItem copy(original);
    CUL2DListItem assigned;
    assigned = original;
    for (const CUL2DListItem* c : {&copy, &assigned}) {
        EXPECT_TRUE(c->pTexts.Shares(original.pTexts));
        EXPECT_TRUE(c->pIcons.Shares(original.pIcons));
        EXPECT_TRUE(c->pPictures.Shares(original.pPictures));
        EXPECT_EQ(c->nTextCount, 2);
        EXPECT_EQ(c->strPath, original.strPath);
        EXPECT_EQ(c->bSelected, 1);
        EXPECT_EQ(c->stateImages.pressed, 5);
        EXPECT_EQ(c->nKind, 2);
    }

    copy.pTexts[1].strText = L"Songs";
    copy.pIcons[0].bVisible = 0;
    copy.strPath = L"\\USB DISK";
    EXPECT_EQ(original.pTexts[1].strText, L"Songs") << "a text changed through a copy shows in all";
    EXPECT_EQ(assigned.pIcons[0].bVisible, 0);
    EXPECT_EQ(original.strPath, L"\\SDMMC DISK\\Music") << "the path is copied as a string";
}

TEST(ItemRecordTest, ArraysLiveAsLongAsAnyCopyThatRefersToThem) {
    std::vector<CUL2DListItem> list;
    {
        CUL2DListItem scanned = MakeFolderEntry();
        list.push_back(scanned);
        EXPECT_EQ(scanned.pTexts.GetRefCount(), 2);
    }
    for (int i = 0; i < 100; ++i) // reallocations move the records
        list.push_back(list.front());
    EXPECT_EQ(list.front().pTexts.GetRefCount(), 101);
    list.resize(1);
    EXPECT_EQ(list.front().pTexts.GetRefCount(), 1);
    EXPECT_EQ(list.front().pTexts[1].strText, L"Music")
        << "the maker's record is gone, its array is not";
    EXPECT_EQ(list.front().pIcons[0].nImage, 58);
}

TEST(ItemRecordTest, AllocGivesOnlyThatRecordANewArray) {
    CUL2DListItem original = MakeFolderEntry();
    CUL2DListItem copy = original;
    copy.AllocTexts(1);
    copy.pTexts[0].strText = L"renamed";

    EXPECT_FALSE(copy.pTexts.Shares(original.pTexts));
    EXPECT_EQ(original.nTextCount, 2);
    EXPECT_EQ(original.pTexts[1].strText, L"Music");
    EXPECT_EQ(original.pTexts.GetRefCount(), 1) << "the copy let go of the array it shared";
    EXPECT_TRUE(copy.pIcons.Shares(original.pIcons)) << "the other arrays stay shared";
}

TEST(ItemRecordTest, AllocOfNoOrImpossibleSizeLeavesNoEntries) {
    for (int n : {0, -1, INT_MIN, INT_MAX}) {
        CUL2DListItem item = MakeFolderEntry();
        const CUL2DListItem keeper = item;
        item.AllocTexts(n);
        item.AllocIcons(n);
        item.AllocPictures(n);
        EXPECT_EQ(item.nTextCount, 0) << "n = " << n;
        EXPECT_EQ(item.nIconCount, 0) << "n = " << n;
        EXPECT_EQ(item.nPictureCount, 0) << "n = " << n;
        EXPECT_FALSE(item.pTexts) << "n = " << n;
        EXPECT_EQ(item.GetText(0), nullptr) << "n = " << n;
        EXPECT_EQ(item.GetPicture(0), nullptr) << "n = " << n;
        EXPECT_EQ(keeper.pTexts.GetRefCount(), 1) << "n = " << n << ": old array let go";
    }
}

TEST(ItemRecordTest, EntriesAreFoundOnlyBelowTheCountAndTheArray) {
    CUL2DListItem item;
    item.AllocIcons(2);
    item.nIconCount = 5; // a count the program set beyond its array
    item.AllocTexts(3);
    item.nTextCount = 1; // and one below it

    const struct {
        const char* what;
        const void* entry;
        bool found;
    } cases[] = {
        {"icon 1", item.GetIcon(1), true},
        {"icon 2 (past the array)", item.GetIcon(2), false},
        {"icon -1", item.GetIcon(-1), false},
        {"text 0", item.GetText(0), true},
        {"text 1 (past the count)", item.GetText(1), false},
        {"header icon 0 (none made)", item.GetHeaderIcon(0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.entry != nullptr, c.found) << c.what;
}

TEST(SharedArrayTest, FreesItsElementsOnceWithTheLastHandle) {
    CLiveCounter::s_live = 0;
    {
        auto first = CUL2DSharedArray<CLiveCounter>::Make(3);
        EXPECT_EQ(CLiveCounter::s_live, 3);
        auto second = first;
        auto third = CUL2DSharedArray<CLiveCounter>::Make(2);
        third = second;
        EXPECT_EQ(CLiveCounter::s_live, 3) << "the replaced array was freed";
        third = third;
        EXPECT_EQ(third.GetRefCount(), 3) << "assigning a handle to itself changes nothing";
        auto moved = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_EQ(moved.GetRefCount(), 3);
        second = CUL2DSharedArray<CLiveCounter>();
        moved = CUL2DSharedArray<CLiveCounter>();
        EXPECT_EQ(CLiveCounter::s_live, 3) << "one handle still holds it";
    }
    EXPECT_EQ(CLiveCounter::s_live, 0);
}
