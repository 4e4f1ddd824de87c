// The list view's touches, timers and notifications with a recording host
// in place of its window: what it posts, which timers it runs, when it
// captures the mouse and redraws.
#include "list_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using Log = std::vector<std::string>;

constexpr UINT kNextArrowPress = 3001;
constexpr UINT kPageChanged = 3002;
constexpr UINT kPrevArrowPress = 3003;
constexpr UINT kLongPress = 3004;
constexpr UINT kDoubleClick = 3005;
constexpr UINT kRowPress = 3006;
constexpr UINT kRowLeave = 3007;
constexpr UINT kIconPress = 3008;
constexpr UINT kIconRelease = 3009;
constexpr UINT kTrackPress = 3010;

const POINT kNextArrow = {500, 330};
const POINT kPrevArrow = {500, 70};

std::string Post(UINT id, int wParam, long lParam) {
    char line[64];
    snprintf(line, sizeof line, "post %u %d %ld", id, wParam, lParam);
    return line;
}
std::string Page(int top, int direction) {
    char line[64];
    snprintf(line, sizeof line, "page %u %d %d", kTestPageChange, top, direction);
    return line;
}

class ListInput : public ::testing::Test, protected CTouchedList {
  protected:
    void SetUp() override {
        list.m_uiMsgNextArrowPress = kNextArrowPress;
        list.m_uiMsgPageChanged = kPageChanged;
        list.m_uiMsgPrevArrowPress = kPrevArrowPress;
        list.m_uiMsgTrackPress = kTrackPress;
    }
    // The page under a y of the track.
    static POINT Track(int y) { return POINT{500, y}; }
};

TEST_F(ListInput, APressOnOneRowAndAReleaseOnAnotherTapsThePressedRow) {
    items.SetCurrentIndex(3);
    Down(RowPoint(2));
    EXPECT_EQ(host.Take(), (Log{"start 7 2000", "capture"}));
    Up(RowPoint(4));
    EXPECT_EQ(host.Take(), (Log{"stop 7", "release", Post(kTestFileTap, 2, 3)}));
    EXPECT_EQ(list.GetPressedRegion(), kListRegionNone);

    items.SetCurrentIndex(-5);
    Tap(RowPoint(0));
    EXPECT_EQ(host.TakePosts(), (Log{Post(kTestFileTap, 0, -1)})) << "no current item: -1";
}

TEST_F(ListInput, AFolderRowIsDrawnPressedAndTappedWithItsValue) {
    items.Clear();
    items.AddItem(FileRecord(L"a.mp3"));
    items.AddItem(FolderRecord(L"Albums", 77));
    Down(RowPoint(1));
    EXPECT_TRUE(items.GetItem(1)->bPressed);
    EXPECT_EQ(host.Take(), (Log{"draw", "start 7 2000", "capture"}));
    Up(RowPoint(1));
    EXPECT_FALSE(items.GetItem(1)->bPressed);
    EXPECT_EQ(host.Take(), (Log{"stop 7", "release", "draw", Post(kTestFolderTap, 1, 77)}));

    list.m_bNoFolderPress = 1;
    Down(RowPoint(1));
    EXPECT_TRUE(items.GetItem(1)->bPressed);
    EXPECT_EQ(host.Take(), (Log{"start 7 2000", "capture"})) << "pressed without a redraw";
}

TEST_F(ListInput, AReleaseOnTheTrackTapsNothingAndLeavesNoRowPressed) {
    items.Clear();
    items.AddItem(FolderRecord(L"Albums", 1));
    FillList(items, 10);
    Down(RowPoint(0));
    host.Take();
    Up(Track(200));
    EXPECT_EQ(host.TakePosts(), Log{}) << "no tap";
    EXPECT_FALSE(items.GetItem(0)->bPressed) << "the folder row is drawn released again";
    EXPECT_EQ(list.GetPressedRegion(), kListRegionNone);

    // A release outside the list keeps the press record but not the look.
    Down(RowPoint(0));
    host.Take();
    Up(POINT{10, 10});
    EXPECT_FALSE(items.GetItem(0)->bPressed);
    EXPECT_EQ(host.Take(), (Log{"stop 7", "release", "draw"}));
    EXPECT_EQ(list.GetPressedRegion(), kListRegionRow);
}

TEST_F(ListInput, TheArrowTimerTurnsOnePagePerTickAndReportsEachPageOnce) {
    Down(kNextArrow);
    EXPECT_EQ(host.Take(), (Log{Post(kNextArrowPress, 0, 0), "draw", Post(kPageChanged, 0, 0),
                                "capture"}));
    Up(kNextArrow);
    EXPECT_EQ(host.Take(), (Log{"release", "draw", "start 4 100"}));
    EXPECT_EQ(list.GetTopIndex(), 0) << "the page turns on the timer";

    list.OnTimer(TID_LIST_NEXT);
    EXPECT_EQ(host.Take(), (Log{"stop 4", "draw", Page(6, 1)}));
    EXPECT_EQ(host.pageWindowTitle, "PHOTO_WINDOW");
    EXPECT_EQ(list.GetTopIndex(), 6);
    list.OnTimer(TID_LIST_NEXT);
    EXPECT_EQ(host.Take(), Log{}) << "one page per release";
    EXPECT_EQ(list.GetTopIndex(), 6);

    Tap(kNextArrow);
    list.OnTimer(TID_LIST_NEXT);
    EXPECT_EQ(list.GetTopIndex(), 12);
    Tap(kPrevArrow);
    list.OnTimer(TID_LIST_PREV);
    EXPECT_EQ(list.GetTopIndex(), 6);
    EXPECT_EQ(host.TakePosts(), (Log{Post(kNextArrowPress, 0, 0), Post(kPageChanged, 0, 0),
                                     Page(12, 1), Post(kPrevArrowPress, 0, 0),
                                     Post(kPageChanged, 0, 0), Page(6, -1)}));

    // The track jumps to the page under the finger; the same first index
    // is not reported again, the first page always is.
    Tap(Track(150)); // page 1 of 4: top 6, where the list is
    EXPECT_EQ(host.TakePosts(), (Log{Post(kTrackPress, 0, 0)}));
    Tap(Track(95)); // page 0
    EXPECT_EQ(host.TakePosts(), (Log{Post(kTrackPress, 0, 0), Page(0, 0), Post(kPageChanged, 0, 0)}));
    EXPECT_EQ(list.GetTopIndex(), 0);
    Tap(Track(95));
    EXPECT_EQ(host.TakePosts(), (Log{Post(kTrackPress, 0, 0), Page(0, 0)}));
    Tap(Track(300)); // the last page
    EXPECT_EQ(list.GetTopIndex(), 18);
    Tap(kNextArrow);
    EXPECT_FALSE(host.IsRunning(TID_LIST_NEXT)) << "no page after the last";
}

TEST_F(ListInput, ThePreviousArrowOnTheFirstPageIsNeitherDrawnNorTimed) {
    Down(kPrevArrow);
    EXPECT_EQ(host.Take(), (Log{Post(kPrevArrowPress, 0, 0)}));
    Up(kPrevArrow);
    EXPECT_EQ(host.Take(), (Log{"release"}));
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(ListInput, ALongPressPostsOnlyWithItsIdAndAMoveCancelsIt) {
    Down(RowPoint(1));
    EXPECT_TRUE(host.IsRunning(TID_LIST_LONG_PRESS));
    EXPECT_EQ(list.GetLongPressItem(), 1);
    list.OnTimer(TID_LIST_LONG_PRESS);
    EXPECT_EQ(host.TakePosts(), Log{}) << "no long-press id";
    EXPECT_EQ(list.GetLongPressItem(), -1);
    Up(RowPoint(1));
    host.Take();

    list.m_uiMsgLongPress = kLongPress;
    Down(RowPoint(3));
    list.OnTimer(TID_LIST_LONG_PRESS);
    EXPECT_EQ(host.TakePosts(), (Log{Post(kLongPress, 3, 0)}));
    Up(RowPoint(3));
    host.Take();

    const POINT press = RowPoint(3);
    Down(press);
    Move(POINT{press.x, press.y + 4});
    EXPECT_TRUE(host.IsRunning(TID_LIST_LONG_PRESS)) << "4 pixels still hold";
    Move(POINT{press.x, press.y + 5});
    EXPECT_FALSE(host.IsRunning(TID_LIST_LONG_PRESS)) << "5 pixels cancel";
    list.OnTimer(TID_LIST_LONG_PRESS);
    Up(press);
    EXPECT_EQ(host.TakePosts(), (Log{Post(kTestFileTap, 3, -1)})) << "no long press, still a tap";
}

TEST_F(ListInput, ALockedOrHiddenListIgnoresTouches) {
    for (int lockedOrHidden = 0; lockedOrHidden < 2; ++lockedOrHidden) {
        list.SetInputLock(lockedOrHidden == 0);
        list.SetVisible(lockedOrHidden != 0 ? false : true);
        Down(RowPoint(1));
        Move(RowPoint(2));
        Up(RowPoint(1));
        list.OnLButtonDblClk(CPoint(RowPoint(1).x, RowPoint(1).y));
        Tap(kNextArrow);
        EXPECT_EQ(host.Take(), Log{}) << (lockedOrHidden == 0 ? "locked" : "hidden");
        EXPECT_EQ(list.GetPressedRegion(), kListRegionNone);
        list.SetInputLock(false);
        list.SetVisible(true);
    }
}

TEST_F(ListInput, ADoubleClickPostsItsIdWithTheRow) {
    list.m_uiMsgDoubleClick = kDoubleClick;
    Down(RowPoint(2));
    Up(RowPoint(2));
    host.Take();
    list.OnLButtonDblClk(CPoint(RowPoint(2).x, RowPoint(2).y));
    Up(RowPoint(2));
    EXPECT_EQ(host.TakePosts(), (Log{Post(kDoubleClick, 2, 0), Post(kTestFileTap, 2, -1)}));
    list.OnLButtonDblClk(CPoint(500, 200)); // on the track: not the rows
    EXPECT_EQ(host.TakePosts(), Log{});
}

TEST_F(ListInput, ExtendedNotificationsReportPressesAndOneLeave) {
    list.m_uiMsgRowPress = kRowPress;
    list.m_uiMsgRowLeave = kRowLeave;
    Down(RowPoint(1));
    Move(RowPoint(2));
    Up(RowPoint(2));
    EXPECT_EQ(host.TakePosts(), (Log{Post(kTestFileTap, 1, -1)})) << "extended notifications off";

    list.m_bExtended = 1;
    Down(RowPoint(1));
    Move(RowPoint(2));
    Move(RowPoint(3));
    Up(RowPoint(3));
    EXPECT_EQ(host.TakePosts(), (Log{Post(kRowPress, 1, 0), Post(kRowLeave, 1, 0),
                                     Post(kTestFileTap, 1, -1)}));
}

TEST_F(ListInput, AnIconShownByItsRecordTakesTheTouch) {
    list.m_uiMsgIconPress = kIconPress;
    list.m_uiMsgIconRelease = kIconRelease;
    items.GetItem(2)->GetIcon(0)->bVisible = 1;
    const POINT icon = {460, 175};
    Tap(icon);
    EXPECT_EQ(host.TakePosts(), (Log{Post(kIconPress, 2, 0), Post(kIconRelease, 2, 0)}))
        << "an icon tap is no row tap";
}

TEST_F(ListInput, SelectionTurnsToThePageOfTheItem) {
    list.SelectItem(14, true);
    EXPECT_EQ(list.GetTopIndex(), 12);
    EXPECT_EQ(list.GetSelectedIndex(), 14);
    EXPECT_EQ(host.Take(), (Log{"draw"}));
    list.SelectItem(13, false);
    EXPECT_EQ(list.GetTopIndex(), 12) << "the page shown";
    EXPECT_EQ(list.GetSelectedIndex(), 13);
    EXPECT_EQ(list.CountSelected(), 1);
    list.SelectItem(20, false);
    list.SelectItem(-1, false);
    EXPECT_EQ(list.GetSelectedIndex(), 13) << "out of range changes nothing";
    items.GetItem(2)->bSelected = 1;
    EXPECT_EQ(list.GetSelectedIndex(), -1) << "two selected";
    list.ClearMarks(false);
    EXPECT_EQ(list.CountSelected(), 0);
    list.SelectAllFiles(false);
    EXPECT_TRUE(list.AreAllFilesSelected());
}

TEST_F(ListInput, EditingKeepsTheLimitAndTheNullList) {
    items.Clear();
    FillList(items, kListItemLimit - 1);
    EXPECT_EQ(list.AddItem(FileRecord(L"last"), false), 1);
    EXPECT_EQ(list.AddItem(FileRecord(L"one too many"), false), 0);
    EXPECT_EQ(items.GetCount(), kListItemLimit);

    items.Clear();
    FillList(items, 8);
    EXPECT_EQ(list.AddItem(FileRecord(L"on page 2"), true), 1);
    EXPECT_EQ(host.Take(), Log{}) << "not on the page shown: no redraw";
    EXPECT_EQ(list.MoveItemDown(5), 1);
    EXPECT_EQ(list.GetTopIndex(), 6) << "followed onto the next page";
    EXPECT_EQ(list.MoveItemUp(6), 1);
    EXPECT_EQ(list.GetTopIndex(), 0) << "and back";
    EXPECT_EQ(list.MoveItemUp(0), 0);
    EXPECT_EQ(list.MoveItemDown(8), 0);
    EXPECT_TRUE(list.HasSameName(FileRecord(L"ITEM 3")));
    EXPECT_FALSE(list.HasSameName(FolderRecord(L"item 3", 1)));
    EXPECT_EQ(list.FindItem(L"ITEM 4", true), 4);
    EXPECT_EQ(list.FindItem(L"ITEM 4", false), -1);

    CUL2DList bare;
    bare.SetHost(&host);
    EXPECT_EQ(bare.AddItem(FileRecord(L"x"), true), 0);
    bare.RemoveItem(0, true);
    bare.Clear(true);
    bare.SelectItem(0, true);
    bare.ClearMarks(true);
    bare.SelectAllFiles(true);
    bare.ScrollToCurrent(0, true);
    EXPECT_EQ(bare.MoveItemUp(1), 0);
    EXPECT_EQ(bare.MoveItemDown(0), 0);
    EXPECT_EQ(bare.GetItemCount(), 0);
    EXPECT_EQ(bare.GetItem(0), nullptr);
    EXPECT_EQ(bare.GetSelectedIndex(), -1);
    EXPECT_EQ(bare.NextItem(), -1);
    EXPECT_TRUE(CUL2DList::IsUnindexed(nullptr));
    CUL2DItemList empty;
    EXPECT_FALSE(CUL2DList::IsUnindexed(&empty));
}

} // namespace
