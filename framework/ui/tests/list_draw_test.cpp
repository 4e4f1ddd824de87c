// Drawing of the list view into memory surfaces with a tiny image table of
// solid colours; pixels are sampled where the layout puts each part.
#include "list_test_support.h"
#include "surface.h"

#include "ui/image_table.h"
#include "ui/text.h"

#include <gtest/gtest.h>

namespace {

enum {
    kImageZero = 0, // a real bitmap, which the list still treats as no image
    kRowNormal,
    kRowPressed,
    kRowSelected,
    kArrowNormal,
    kArrowPressed,
    kArrowDisabled,
    kThumb,
    kTrack,
    kIcon,
    kBackground,
    kPicture,
    kImageLimit
};
const COLORREF kColours[kImageLimit] = {
    RGB(250, 0, 0),   RGB(20, 40, 60),  RGB(0, 120, 140), RGB(140, 120, 40),
    RGB(60, 60, 160), RGB(60, 160, 60), RGB(90, 90, 90),  RGB(230, 200, 30),
    RGB(40, 40, 40),  RGB(200, 0, 200), RGB(10, 10, 10),  RGB(0, 90, 250),
};
int g_painting;
COLORREF Painted(int, int) {
    return kColours[g_painting];
}

constexpr COLORREF kPaper = RGB(1, 2, 3);
constexpr COLORREF kTextColour = RGB(255, 255, 255);

class ListDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        for (g_painting = 0; g_painting < kImageLimit; ++g_painting)
            rows[g_painting].bitmap = MakeBitmap(420, 300, Painted);
        LayOutTestList(list);
        list.SetHost(&host);
        list.SetImageTable(&table);
        list.m_pItemList = &items;
        list.m_nBackgroundImage = kBackground;
        list.m_prevArrow = {list.m_prevArrow.rcDraw, list.m_prevArrow.rcTouch, kArrowNormal,
                            kArrowPressed, kArrowDisabled, 0};
        list.m_nextArrow = {list.m_nextArrow.rcDraw, list.m_nextArrow.rcTouch, kArrowNormal,
                            kArrowPressed, kArrowDisabled, 0};
        list.m_scrollBar.nTrackImage = kTrack;
        list.m_scrollBar.nThumbImages[0] = list.m_scrollBar.nThumbImages[1] = kThumb;
        CUL2DListTextColumn& text = list.m_layout.textColumns.items[0];
        text.crNormal = text.crPressed = text.crSelected = kTextColour;
        text.font.height = 24;
    }
    void TearDown() override {
        for (CUL2DImageRow& row : rows)
            if (row.bitmap)
                DeleteObject(row.bitmap);
    }
    void Draw() {
        surface.Fill(kPaper);
        list.Redraw(surface.DC());
    }
    COLORREF At(int x, int y) const { return surface.Pixel(x, y); }
    // Text is whatever differs from the row image under it (its edges are
    // smoothed, so not every text pixel has the text colour).
    int CountText(const RECT& r) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += surface.Pixel(x, y) != kColours[kRowNormal] ? 1 : 0;
        return n;
    }
    // The right-most column of a rectangle holding text, -1 for none.
    int RightMostText(const RECT& r) const {
        for (int x = r.right - 1; x >= r.left; --x)
            for (int y = r.top; y < r.bottom; ++y)
                if (surface.Pixel(x, y) != kColours[kRowNormal])
                    return x;
        return -1;
    }

    CUL2DImageRow rows[kImageLimit + 1] = {
        {kImageZero, L"", nullptr}, {kRowNormal, L"", nullptr},    {kRowPressed, L"", nullptr},
        {kRowSelected, L"", nullptr}, {kArrowNormal, L"", nullptr}, {kArrowPressed, L"", nullptr},
        {kArrowDisabled, L"", nullptr}, {kThumb, L"", nullptr},     {kTrack, L"", nullptr},
        {kIcon, L"", nullptr},        {kBackground, L"", nullptr},  {kPicture, L"", nullptr},
        {kImageLimit, L"", nullptr}};
    CUL2DImageTable table{rows};
    CTestSurface surface{600, 400, kPaper};
    CRecordingListHost host;
    CUL2DList list;
    CUL2DItemList items;
};

TEST_F(ListDraw, RowImagesPressedOverSelectedOverNormal) {
    FillList(items, 5);
    items.GetItem(1)->bSelected = 1;
    items.GetItem(2)->bSelected = 1;
    items.GetItem(2)->bPressed = 1;
    items.GetItem(3)->stateImages = {kImageZero, kImageZero, kImageZero};
    Draw();
    EXPECT_EQ(At(104, RowPoint(0).y), kColours[kRowNormal]);
    EXPECT_EQ(At(104, RowPoint(1).y), kColours[kRowSelected]);
    EXPECT_EQ(At(104, RowPoint(2).y), kColours[kRowPressed]);
    EXPECT_EQ(At(104, RowPoint(3).y), kColours[kBackground]) << "image 0 draws nothing";
    EXPECT_EQ(At(104, RowPoint(5).y), kColours[kBackground]) << "no sixth item";
    EXPECT_EQ(At(99, 60), kPaper) << "nothing outside the element";
    EXPECT_EQ(At(520, 60), kPaper);
}

TEST_F(ListDraw, ArrowsTrackAndThumbFollowThePage) {
    FillList(items, 200);
    Draw();
    EXPECT_EQ(At(500, 70), kColours[kArrowDisabled]) << "previous arrow on the first page";
    EXPECT_EQ(At(500, 330), kColours[kArrowNormal]);
    EXPECT_EQ(At(500, 100), kColours[kThumb]) << "the thumb at the top";
    EXPECT_EQ(At(482, 100), kColours[kTrack]) << "the thumb is narrower than the track";
    EXPECT_EQ(At(500, 250), kColours[kTrack]);

    list.SetTopIndex(198);
    Draw();
    EXPECT_EQ(At(500, 70), kColours[kArrowNormal]);
    EXPECT_EQ(At(500, 330), kColours[kArrowDisabled]) << "next arrow on the last page";
    EXPECT_EQ(At(500, 300), kColours[kThumb]) << "the thumb at the bottom";
    EXPECT_EQ(At(500, 100), kColours[kTrack]);
    EXPECT_EQ(At(104, RowPoint(1).y), kColours[kRowNormal]);
    EXPECT_EQ(At(104, RowPoint(2).y), kColours[kBackground]) << "a partial last page";
}

TEST_F(ListDraw, AnEmptyOrMissingListDrawsBackgroundTrackAndDisabledArrows) {
    for (CUL2DItemList* attached : {&items, static_cast<CUL2DItemList*>(nullptr)}) {
        list.m_pItemList = attached;
        Draw();
        EXPECT_EQ(At(104, RowPoint(0).y), kColours[kBackground]);
        EXPECT_EQ(At(500, 70), kColours[kArrowDisabled]);
        EXPECT_EQ(At(500, 330), kColours[kArrowDisabled]);
        EXPECT_EQ(At(500, 100), kColours[kTrack]) << "no thumb";
    }
    list.m_nBackgroundImage = kNoImage;
    list.m_crBackground = RGB(5, 6, 7);
    list.m_scrollBar.nTrackImage = kNoImage;
    list.m_scrollBar.crTrack = RGB(8, 9, 10);
    Draw();
    EXPECT_EQ(At(104, RowPoint(0).y), RGB(5, 6, 7)) << "the background colour";
    EXPECT_EQ(At(500, 200), RGB(8, 9, 10)) << "the track colour";
}

TEST_F(ListDraw, AHiddenOrEmptyElementDrawsNothing) {
    FillList(items, 10);
    list.SetVisible(false);
    Draw();
    EXPECT_TRUE(surface.AllPixels(kPaper)) << "hidden";
    list.SetVisible(true);
    list.SetRect(100, 50, 0, 300);
    Draw();
    EXPECT_TRUE(surface.AllPixels(kPaper)) << "no width";
    list.SetRect(100, 50, 420, 0);
    Draw();
    EXPECT_TRUE(surface.AllPixels(kPaper)) << "no height";
}

TEST_F(ListDraw, ATextCellEndsTenPixelsBeforeAnIconOfItsRow) {
    items.AddItem(FileRecord(L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
    items.GetItem(0)->GetIcon(0)->bVisible = 1;
    items.GetItem(0)->GetIcon(0)->nImage = kIcon;
    list.m_layout.textColumns.items[0].rect = RECT{110, 60, 480, 90}; // runs under the icon
    Draw();
    EXPECT_GT(CountText(RECT{110, 60, 440, 90}), 50) << "the text is drawn";
    EXPECT_EQ(CountText(RECT{440, 50, 450, 100}), 0) << "and ends before 440";
    EXPECT_EQ(At(460, 75), kColours[kIcon]);

    items.GetItem(0)->GetIcon(0)->bVisible = 0;
    Draw();
    EXPECT_GT(CountText(RECT{440, 60, 480, 90}), 0) << "no icon: the whole cell";
}

TEST_F(ListDraw, AnAmpersandIsDrawnAsItIs) {
    items.AddItem(FileRecord(L"&&&&&&&&"));
    Draw();
    const RECT cell = {110, 60, 440, 90};
    const int listRight = RightMostText(cell);
    ASSERT_GT(listRight, 110);

    // The same text through a text element of the same font, with and
    // without prefix processing.
    const CUL2DListTextColumn& column = list.m_layout.textColumns.items[0];
    for (UINT prefix : {static_cast<UINT>(DT_NOPREFIX), 0u}) {
        surface.Fill(kColours[kRowNormal]);
        CUL2DText reference;
        reference.SetFont(column.font.face, kTextColour, column.font.weight, column.font.height,
                          column.font.format | prefix);
        reference.SetRect(cell.left, cell.top, 330, 30);
        reference.SetText(L"&&&&&&&&");
        reference.Draw(surface.DC(), false);
        if (prefix)
            EXPECT_EQ(RightMostText(cell), listRight) << "as with DT_NOPREFIX";
        else
            EXPECT_LT(RightMostText(cell), listRight) << "\"&&\" would be one \"&\"";
    }
}

TEST_F(ListDraw, NumberingCountsFileRowsFromTheNumberBase) {
    // Each numbered row looks exactly like an unnumbered row that carries
    // the number in its text.
    items.AddItem(FolderRecord(L"Albums", 1));
    items.AddItem(FileRecord(L"song"));
    items.AddItem(FileRecord(L"tune"));
    items.SetNumberBase(1);
    list.m_layout.bNumbering = 1;
    Draw();
    CTestSurface numbered(600, 400, kPaper);
    numbered.DC()->BitBlt(0, 0, 600, 400, surface.DC(), 0, 0, SRCCOPY);

    CUL2DItemList plain;
    plain.AddItem(FolderRecord(L"Albums", 1));
    plain.AddItem(FileRecord(L"01. song"));
    plain.AddItem(FileRecord(L"02. tune"));
    list.m_layout.bNumbering = 0;
    list.m_pItemList = &plain;
    Draw();
    int differing = 0;
    for (int y = 50; y < 200; ++y)
        for (int x = 100; x < 480; ++x)
            differing += numbered.Pixel(x, y) != surface.Pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(ListDraw, APictureCellComesFromItsSurfaceWhenItHasOne) {
    list.m_layout.AllocPictureColumns(1);
    list.m_layout.pictureColumns.items[0].rect = RECT{300, 55, 360, 95};
    CTestSurface thumbnail(60, 40, RGB(33, 66, 99));
    for (int i = 0; i < 3; ++i) {
        CUL2DListItem record = FileRecord(L"picture");
        record.AllocPictures(1);
        record.GetPicture(0)->nImage = kPicture;
        items.AddItem(record);
    }
    items.GetItem(1)->GetPicture(0)->bFromSurface = 1;
    items.GetItem(1)->GetPicture(0)->pSurface = thumbnail.DC();
    items.GetItem(2)->GetPicture(0)->bFromSurface = 1; // no surface yet: the image
    Draw();
    EXPECT_EQ(At(330, RowPoint(0).y), kColours[kPicture]);
    EXPECT_EQ(At(330, RowPoint(1).y), RGB(33, 66, 99));
    EXPECT_EQ(At(330, RowPoint(2).y), kColours[kPicture]);
}

TEST_F(ListDraw, GroupHeadersGoBeforeEachNewKeyAndPushTheRowsDown) {
    for (const wchar_t* name : {L"Anna", L"anna", L"Bert"})
        items.AddItem(FileRecord(name));
    CUL2DListHeader& header = list.m_layout.groupHeader;
    header.bEnabled = 1;
    header.nKeyColumn = 0;
    header.rect = RECT{100, 50, 480, 70};
    header.crFill = RGB(70, 0, 70);
    header.text.bVisible = 0;
    Draw();
    EXPECT_EQ(At(104, 55), RGB(70, 0, 70)) << "the header of A";
    EXPECT_EQ(At(104, 75), kColours[kRowNormal]) << "Anna below it";
    EXPECT_EQ(At(104, 125), kColours[kRowNormal]) << "anna: the same key, no header";
    EXPECT_EQ(At(104, 175), RGB(70, 0, 70)) << "the header of B";
    EXPECT_EQ(At(104, 195), kColours[kRowNormal]) << "Bert";
    int item = -1;
    EXPECT_EQ(list.HitTest(200, 175, &item, nullptr), kListRegionHeader);
    EXPECT_EQ(item, 2);
    EXPECT_EQ(list.HitTest(200, 195, &item, nullptr), kListRegionRow);
    EXPECT_EQ(item, 2);
}

TEST_F(ListDraw, ScrolledByPixelsTheRowsMoveUpByThePartialRow) {
    FillList(items, 20);
    for (int i = 1; i < 20; i += 2)
        items.GetItem(i)->bSelected = 1; // odd rows look selected
    list.SetScrollMode(kListScrollKinetic);
    list.SetScrollPosition(75);
    list.UpdateTopFromScroll(false);
    ASSERT_EQ(list.GetTopIndex(), 1);
    ASSERT_EQ(list.GetPartialRowShift(), -25);
    Draw();
    EXPECT_EQ(At(104, 52), kColours[kRowSelected]) << "item 1, its upper half cut off";
    EXPECT_EQ(At(104, 80), kColours[kRowNormal]) << "item 2 from y 75";
    EXPECT_EQ(At(104, 74), kColours[kRowSelected]);
    EXPECT_EQ(At(104, 345), kColours[kRowSelected]) << "item 7 in the extra row";
    EXPECT_EQ(At(104, 351), kPaper) << "nothing below the element";
}

TEST_F(ListDraw, TheOwnSurfaceHoldsTheElementAtItsOrigin) {
    FillList(items, 3);
    list.DrawOwn();
    ASSERT_TRUE(list.GetMemDC()->IsValid());
    EXPECT_EQ(list.GetMemDC()->GetPixel(4, 25), kColours[kRowNormal]);
    EXPECT_EQ(list.GetMemDC()->GetPixel(400, 20), kColours[kArrowDisabled]);
}

} // namespace

TEST_F(ListDraw, ARedrawAfterTheListGrewFillsAllOfItsNewSize) {
    FillList(items, 3);
    Draw();
    ASSERT_EQ(At(105, 55), kColours[kRowNormal]);

    // Past the 420 x 300 background nothing draws: there the list shows
    // black, as a new surface holds, and never the paper under it.
    list.SetRect(100, 50, 480, 340);
    Draw();
    EXPECT_EQ(At(105, 55), kColours[kRowNormal]);
    EXPECT_EQ(At(570, 385), RGB(0, 0, 0));
    list.SetRect(100, 50, 420, 300);
    Draw();
    EXPECT_EQ(At(570, 385), kPaper) << "outside the list again";
}
