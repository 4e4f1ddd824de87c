// The list view's arithmetic, apart from any window: pages, cells of a
// grid with gaps, the thumb, hit testing, the text pull-in and the sort.
#include "list_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

class ListGeometry : public ::testing::Test {
  protected:
    void SetUp() override {
        LayOutTestList(list);
        list.m_pItemList = &items;
    }
    void Fill(int n) {
        items.Clear();
        FillList(items, n);
    }
    CUL2DList list;
    CUL2DItemList items;
};

TEST_F(ListGeometry, PageArithmetic) {
    struct Case {
        const char* name;
        int count, perPage, reserved, offsetY, mode, top;
        int pages, page;
        bool first, last;
    };
    const Case cases[] = {
        {"empty", 0, 6, 0, 0, kListScrollPaged, 0, 0, 0, true, true},
        {"one item", 1, 6, 0, 0, kListScrollPaged, 0, 1, 0, true, true},
        {"five", 5, 6, 0, 0, kListScrollPaged, 0, 1, 0, true, true},
        {"exactly a page", 6, 6, 0, 0, kListScrollPaged, 0, 1, 0, true, true},
        {"a page with a y offset", 6, 6, 0, 1, kListScrollPaged, 0, 2, 0, true, false},
        {"seven", 7, 6, 0, 0, kListScrollPaged, 0, 2, 0, true, false},
        {"seven, second page", 7, 6, 0, 0, kListScrollPaged, 6, 2, 1, false, true},
        {"two hundred, page 3", 200, 6, 0, 0, kListScrollPaged, 18, 34, 3, false, false},
        {"two hundred, last page", 200, 6, 0, 0, kListScrollPaged, 198, 34, 33, false, true},
        {"reserved row, first page", 11, 6, 1, 0, kListScrollPaged, 0, 2, 0, true, false},
        {"reserved row, page 1 at item 5", 11, 6, 1, 0, kListScrollPaged, 5, 2, 1, false, true},
        {"reserved row fills a second page", 6, 6, 1, 0, kListScrollPaged, 0, 2, 0, true, false},
        {"kinetic rounds up", 20, 6, 0, 0, kListScrollKinetic, 3, 4, 1, false, false},
        {"line mode rounds down", 20, 6, 0, 0, kListScrollLine, 3, 4, 0, true, false},
        {"no page size", 20, 0, 0, 0, kListScrollPaged, 3, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        Fill(c.count);
        list.m_layout.nItemsPerPage = c.perPage;
        list.m_layout.nReservedFirstRow = c.reserved;
        list.m_layout.nScrollMode = c.mode;
        list.SetPadding(0, c.offsetY);
        list.SetTopIndex(c.top);
        EXPECT_EQ(list.GetPageCount(), c.pages) << c.name;
        EXPECT_EQ(list.GetPage(-1), c.page) << c.name;
        EXPECT_EQ(list.IsFirstPage(-1), c.first) << c.name;
        EXPECT_EQ(list.IsLastPage(-1), c.last) << c.name;
    }
}

TEST_F(ListGeometry, PageTopsAndPagesOfItems) {
    Fill(40);
    EXPECT_EQ(list.GetPageTop(0), 0);
    EXPECT_EQ(list.GetPageTop(3), 18);
    EXPECT_EQ(list.GetPage(17), 2);
    EXPECT_EQ(list.GetPage(18), 3);
    list.m_layout.nReservedFirstRow = 1;
    EXPECT_EQ(list.GetPageTop(0), 0);
    EXPECT_EQ(list.GetPageTop(1), 5) << "the first page holds one item less";
    EXPECT_EQ(list.GetPageTop(2), 11);
}

TEST_F(ListGeometry, CellsOfAFourWideGridWithGaps) {
    // The photo viewer's thumbnails: cells of 129 x 109, 13 and 45 apart.
    list.m_layout.nItemsPerPage = 8;
    list.m_layout.nItemsPerRow = 4;
    list.m_layout.rcRow = RECT{156, 79, 285, 188};
    list.SetItemGap(13, 45);
    Fill(20);
    struct Case {
        int top, item;
        RECT cell;
    };
    const Case cases[] = {
        {0, 0, {156, 79, 285, 188}},   {0, 1, {298, 79, 427, 188}},
        {0, 3, {582, 79, 711, 188}},   {0, 4, {156, 233, 285, 342}},
        {0, 5, {298, 233, 427, 342}},  {0, 7, {582, 233, 711, 342}},
        {0, 8, {156, 387, 285, 496}}, // the extra row below the page
        {8, 8, {156, 79, 285, 188}},   {8, 13, {298, 233, 427, 342}},
    };
    for (const Case& c : cases) {
        list.SetTopIndex(c.top);
        const RECT cell = list.GetCellRect(list.m_layout.rcRow, c.item);
        EXPECT_TRUE(EqualRect(&cell, &c.cell) != FALSE)
            << "top " << c.top << " item " << c.item << ": " << Describe(cell);
    }
    // A column's own rectangle moves with its cell.
    list.SetTopIndex(0);
    const RECT text = list.GetCellRect(RECT{157, 195, 284, 230}, 6);
    const RECT expected = {441, 349, 568, 384};
    EXPECT_TRUE(EqualRect(&text, &expected) != FALSE) << Describe(text);
    // Drawn into the element's own surface, every cell shifts by its corner.
    list.SetRect(150, 70, 600, 400);
    const RECT relative = list.GetDrawRect(list.m_layout.rcRow, 5, true);
    const RECT shifted = {148, 163, 277, 272};
    EXPECT_TRUE(EqualRect(&relative, &shifted) != FALSE) << Describe(relative);
}

TEST_F(ListGeometry, ThumbTop) {
    // The thumb (40 high) travels the range 90 .. 310.
    list.m_scrollBar.nThumbImages[0] = list.m_scrollBar.nThumbImages[1] = 7;
    struct Case {
        const char* name;
        int count, top;
        bool shown;
        int thumbTop;
    };
    const Case cases[] = {
        {"one page", 6, 0, false, 0},
        {"empty", 0, 0, false, 0},
        {"first of two", 12, 0, true, 90},
        {"last of two", 12, 6, true, 270},
        // 4 pages: segment 55; page 1: centre 82, top 90 + 82 - 20.
        {"second of four", 24, 6, true, 152},
        {"third of four", 24, 12, true, 207},
        // The centre formula gives 262 for page 3; the last page sits at the bottom.
        {"last of four", 24, 18, true, 270},
        // 34 pages: segment 6.47; page 10: centre int(64 + 3.2) = 67.
        {"page 10 of 34", 200, 60, true, 137},
    };
    for (const Case& c : cases) {
        Fill(c.count);
        list.SetTopIndex(c.top);
        const ListThumb thumb = list.GetThumb();
        EXPECT_EQ(thumb.shown, c.shown) << c.name;
        if (!thumb.shown)
            continue;
        EXPECT_TRUE(thumb.image) << c.name;
        EXPECT_EQ(thumb.rect.top, c.thumbTop) << c.name;
        EXPECT_EQ(thumb.rect.bottom - thumb.rect.top, 40) << c.name;
        EXPECT_EQ(thumb.rect.left, 484) << c.name;
    }
}

TEST_F(ListGeometry, ThumbAsAPlainBar) {
    // Without thumb images: a bar one segment high from the segment's centre.
    Fill(24);
    list.SetTopIndex(6);
    ListThumb thumb = list.GetThumb();
    ASSERT_TRUE(thumb.shown);
    EXPECT_FALSE(thumb.image);
    EXPECT_EQ(thumb.rect.top, 90 + 82);
    EXPECT_EQ(thumb.rect.bottom, 90 + 82 + 55);
    EXPECT_EQ(thumb.rect.left, 480);
    EXPECT_EQ(thumb.rect.right, 520);
    list.SetTopIndex(18);
    thumb = list.GetThumb();
    EXPECT_EQ(thumb.rect.bottom, 310) << "moved up to end at the range's end";
}

TEST_F(ListGeometry, HitTest) {
    Fill(200);
    items.GetItem(8)->GetIcon(0)->bVisible = 1; // row slot 2 on the second page shows its icon
    struct Case {
        const char* name;
        int top, count;
        POINT point;
        int region, item, sub;
    };
    const Case cases[] = {
        {"previous arrow", 0, 200, {500, 60}, kListRegionPrevArrow, -1, -1},
        {"next arrow", 0, 200, {500, 340}, kListRegionNextArrow, -1, -1},
        {"track top", 0, 200, {500, 90}, kListRegionTrack, 0, -1},
        {"track middle", 0, 200, {500, 203}, kListRegionTrack, 17, -1},
        {"track bottom", 0, 200, {500, 309}, kListRegionTrack, 33, -1},
        {"first row", 0, 200, {200, 55}, kListRegionRow, 0, -1},
        {"last row of the page", 0, 200, {200, 349}, kListRegionRow, 5, -1},
        {"row on page 2", 6, 200, {200, 175}, kListRegionRow, 8, -1},
        {"hidden icon is the row", 0, 200, {460, 175}, kListRegionRow, 2, -1},
        {"shown icon", 6, 200, {460, 175}, kListRegionIcon, 8, 0},
        {"beside the icon", 6, 200, {445, 175}, kListRegionRow, 8, -1},
        {"partial last page, item", 198, 200, {200, 75}, kListRegionRow, 198, -1},
        // Slots past the last item still hit, with an item the handlers refuse.
        {"partial last page, empty slot", 198, 200, {200, 275}, kListRegionRow, 202, -1},
        {"outside everything", 0, 200, {50, 20}, kListRegionNone, -1, -1},
        {"empty list, track", 0, 0, {500, 200}, kListRegionTrack, 0, -1},
    };
    for (const Case& c : cases) {
        if (items.GetCount() != c.count) {
            Fill(c.count);
            if (c.count > 8)
                items.GetItem(8)->GetIcon(0)->bVisible = 1;
        }
        list.SetTopIndex(c.top);
        int item = 99, sub = 99;
        EXPECT_EQ(list.HitTest(c.point.x, c.point.y, &item, &sub), c.region) << c.name;
        EXPECT_EQ(item, c.item) << c.name;
        EXPECT_EQ(sub, c.sub) << c.name;
    }
}

TEST_F(ListGeometry, HitTestOfAReservedFirstRowAndAGrid) {
    Fill(20);
    list.m_layout.nReservedFirstRow = 1;
    int item = 0;
    EXPECT_EQ(list.HitTest(200, 75, &item, nullptr), kListRegionNone) << "the empty slot";
    EXPECT_EQ(list.HitTest(200, 125, &item, nullptr), kListRegionRow);
    EXPECT_EQ(item, 0);

    list.m_layout.nReservedFirstRow = 0;
    list.m_layout.nItemsPerPage = 8;
    list.m_layout.nItemsPerRow = 4;
    list.m_layout.rcRow = RECT{156, 79, 285, 188};
    list.SetItemGap(13, 45);
    list.SetRect(150, 70, 330, 400);
    list.m_prevArrow.rcTouch = list.m_nextArrow.rcTouch = list.m_scrollBar.rcTrackTouch = RECT{};
    EXPECT_EQ(list.HitTest(300, 240, &item, nullptr), kListRegionRow);
    EXPECT_EQ(item, 5);
    EXPECT_EQ(list.HitTest(290, 240, &item, nullptr), kListRegionNone) << "in the gap";
    list.SetTopIndex(8);
    EXPECT_EQ(list.HitTest(160, 80, &item, nullptr), kListRegionRow);
    EXPECT_EQ(item, 8);
}

TEST_F(ListGeometry, PageAtPoint) {
    Fill(24); // 4 pages over the track's 220 pixels
    EXPECT_EQ(list.GetPageAtPoint(500, 89), -1);
    EXPECT_EQ(list.GetPageAtPoint(500, 90), 0);
    EXPECT_EQ(list.GetPageAtPoint(500, 144), 0);
    EXPECT_EQ(list.GetPageAtPoint(500, 145), 1);
    EXPECT_EQ(list.GetPageAtPoint(500, 309), 3);
    list.m_scrollBar.rcTrackTouch = RECT{480, 90, 520, 90}; // no height: no point is on it
    EXPECT_EQ(list.GetPageAtPoint(500, 90), -1);
}

TEST_F(ListGeometry, AZeroRowPitchOrPageSizeNeverDivides) {
    Fill(50);
    list.m_layout.rcRow = RECT{1, 1, 1, 1};
    list.m_layout.nItemsPerRow = 0;
    list.m_layout.nScrollMode = kListScrollLine;
    list.SetScrollPosition(500);
    list.SetPadding(0, 0);
    list.UpdateTopFromScroll(true);
    EXPECT_EQ(list.GetTopIndex(), 0);
    list.m_scrollBar.rcThumbRange = RECT{480, 90, 520, 90};
    EXPECT_EQ(list.GetScrollAtPoint(500, 100), 0) << "no rows: the start";
    list.m_layout.nItemsPerPage = 0;
    EXPECT_EQ(list.GetPageCount(), 0);
    EXPECT_EQ(list.GetPage(-1), 0);
    EXPECT_FALSE(list.GetThumb().shown);
}

TEST(ListTextCells, PullInBeforeIcons) {
    const RECT text = {100, 10, 300, 40};
    struct Case {
        const char* name;
        std::vector<RECT> icons;
        int right;
    };
    const Case cases[] = {
        {"no icons", {}, 300},
        {"icon inside", {{250, 15, 270, 35}}, 240},
        {"two icons: the nearest wins", {{250, 15, 270, 35}, {200, 15, 220, 35}}, 190},
        {"icon left of the cell", {{90, 15, 110, 35}}, 300},
        {"icon at the right edge", {{300, 15, 320, 35}}, 300},
        {"icon above the cell", {{250, 0, 270, 9}}, 300},
        {"icon touching the top", {{250, 0, 270, 10}}, 240},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PullInBeforeIcons(text, c.icons).right, c.right) << c.name;
}

TEST(ListSort, FoldersFirstThenNamesWithoutCase) {
    CUL2DItemList items;
    for (const wchar_t* name : {L"beta.mp3", L"Alpha.mp3", L"gamma.mp3"})
        items.AddItem(FileRecord(name));
    items.AddItem(FolderRecord(L"zoo", 1));
    items.AddItem(FolderRecord(L"Music", 1));
    items.AddItem(FolderRecord(L"albums", 1));
    CUL2DList list;
    list.m_pItemList = &items;
    EXPECT_EQ(list.SortItems(), 1);
    std::vector<std::string> names;
    for (int i = 0; i < items.GetCount(); ++i)
        names.push_back(Narrow(items.GetItem(i)->GetText(0)->strText));
    EXPECT_EQ(names, (std::vector<std::string>{"albums", "Music", "zoo", "Alpha.mp3", "beta.mp3",
                                               "gamma.mp3"}));
    EXPECT_EQ(items.GetOrderAt(0), 0) << "the play order is not touched";
    EXPECT_EQ(items.GetOrderAt(5), 5);

    const CUL2DListItem a = FileRecord(L"abc"), b = FileRecord(L"ABD"), folder = FolderRecord(L"z", 1);
    EXPECT_LT(CompareFoldersFirst(a, b), 0);
    EXPECT_GT(CompareFoldersFirst(b, a), 0);
    EXPECT_EQ(CompareFoldersFirst(a, FileRecord(L"ABC")), 0);
    EXPECT_LT(CompareFoldersFirst(folder, a), 0);
    EXPECT_GT(CompareFoldersFirst(a, folder), 0);
    CUL2DListItem unnamed;
    EXPECT_LT(CompareFoldersFirst(unnamed, a), 0) << "no text sorts as the empty text";

    CUL2DList empty;
    EXPECT_EQ(empty.SortItems(), 1) << "no item list";
}

} // namespace
