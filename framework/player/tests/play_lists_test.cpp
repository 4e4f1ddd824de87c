// The choice of the next and the previous song by repeat mode, shuffle
// and position, and the play list's copy of the browse list.
#include "player/play_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using player::Choice;
using player::NextReason;
using player::PlayLists;

CUL2DListItem Song(const wchar_t* path) {
    CUL2DListItem item;
    item.nItemType = kListItemFile;
    item.strPath = path;
    item.AllocTexts(1);
    item.GetText(0)->strText = path;
    return item;
}

CUL2DItemList Listing(int songs) {
    CUL2DItemList list;
    for (int i = 0; i < songs; ++i)
        list.AddItem(Song((L"\\SDMMC DISK\\A\\" + std::to_wstring(i) + L".mp3").c_str()));
    return list;
}

// A play list of n songs copied from the folder shown, at position p.
void PlayAt(PlayLists& lists, int n, int position) {
    lists.ShowFolder(L"\\SDMMC DISK\\A", Listing(n));
    lists.SynchronisePlayList();
    lists.PlayList().SetCurrentIndex(position);
}

constexpr int kFirst = 0, kMiddle = 2, kLast = 4, kNone = -1;
constexpr int kSongs = 5;

struct NextCase {
    const char* name;
    NextReason reason;
    int repeat;
    int position;
    Choice::Kind kind;
    int entry;         // played (Play)
    int positionAfter; // the play list's position afterwards
};

TEST(PlayLists, NextByRepeatModePositionAndReason) {
    const NextCase cases[] = {
        {"once: end of a middle song plays the next", NextReason::EndOfFile, 0, kMiddle,
         Choice::Play, 3, 3},
        {"once: end of the last song stops", NextReason::EndOfFile, 0, kLast, Choice::StopAtEnd, -1,
         kLast},
        {"once: the user's next on the last song plays it again", NextReason::User, 0, kLast,
         Choice::Play, 4, kLast},
        {"once: nothing current plays the first", NextReason::User, 0, kNone, Choice::Play, 0, 0},
        {"folder: the last wraps to the first", NextReason::EndOfFile, 1, kLast, Choice::Play, 0,
         0},
        {"folder: the first moves on", NextReason::User, 1, kFirst, Choice::Play, 1, 1},
        {"song: end of file plays it again", NextReason::EndOfFile, 2, kMiddle, Choice::Play, 2,
         kMiddle},
        {"song: the user's next plays it again", NextReason::User, 2, kLast, Choice::Play, 4,
         kLast},
        {"skip ignores the repeat mode", NextReason::Skip, 2, kMiddle, Choice::Play, 3, 3},
        {"skip wraps past the last", NextReason::Skip, 0, kLast, Choice::Play, 0, 0},
        {"an unknown mode does nothing", NextReason::User, 7, kMiddle, Choice::Nothing, -1,
         kMiddle},
    };
    for (const NextCase& c : cases) {
        PlayLists lists;
        PlayAt(lists, kSongs, c.position);
        const Choice choice = lists.Next(c.reason, c.repeat, false);
        EXPECT_EQ(choice.kind, c.kind) << c.name;
        EXPECT_EQ(choice.entry, c.entry) << c.name;
        EXPECT_EQ(lists.PlayList().GetCurrentIndex(), c.positionAfter) << c.name;
    }
}

struct PreviousCase {
    const char* name;
    int repeat;
    int position;
    int entry;
    int positionAfter;
};

TEST(PlayLists, PreviousByRepeatModeAndPosition) {
    const PreviousCase cases[] = {
        {"once: the first plays again", 0, kFirst, 0, kFirst},
        {"once: a middle song goes back", 0, kMiddle, 1, 1},
        {"once: nothing current plays the last", 0, kNone, 4, kLast},
        {"folder: the first wraps to the last", 1, kFirst, 4, kLast},
        {"folder: the last goes back", 1, kLast, 3, 3},
        {"song: plays it again", 2, kMiddle, 2, kMiddle},
    };
    for (const PreviousCase& c : cases) {
        PlayLists lists;
        PlayAt(lists, kSongs, c.position);
        const Choice choice = lists.Previous(c.repeat, false);
        EXPECT_EQ(choice.kind, Choice::Play) << c.name;
        EXPECT_EQ(choice.entry, c.entry) << c.name;
        EXPECT_EQ(lists.PlayList().GetCurrentIndex(), c.positionAfter) << c.name;
    }
}

TEST(PlayLists, AnEmptyPlayListChoosesNothing) {
    PlayLists lists;
    for (NextReason reason : {NextReason::EndOfFile, NextReason::User, NextReason::Skip})
        EXPECT_EQ(lists.Next(reason, 1, false).kind, Choice::Nothing);
    EXPECT_EQ(lists.Previous(1, true).kind, Choice::Nothing);
}

// A shuffle that draws the same numbers in every run.
uint32_t g_seed = 12345;
int Drawn() {
    g_seed = g_seed * 1103515245u + 12345u;
    return static_cast<int>((g_seed >> 16) & 0x7FFF);
}

std::vector<int> Order(const CUL2DItemList& list) {
    std::vector<int> order;
    for (int p = 0; p < list.GetCount(); ++p)
        order.push_back(list.GetOrderAt(p));
    return order;
}

TEST(PlayLists, ShuffledFolderWrapsToANewOrderStartingWithTheWrappedSong) {
    PlayLists lists;
    PlayAt(lists, kSongs, 0);
    lists.PlayList().SetRandomSource(Drawn);
    lists.PlayList().SetCurrentIndex(2);
    lists.PlayList().BuildOrder(true);
    const std::vector<int> first = Order(lists.PlayList());
    ASSERT_EQ(first[0], 2) << "the song played stays first";

    // Through the order to its last position, then one more.
    for (int p = 1; p < kSongs; ++p) {
        const Choice choice = lists.Next(NextReason::EndOfFile, 1, true);
        EXPECT_EQ(choice.entry, first[p]);
    }
    const Choice wrapped = lists.Next(NextReason::EndOfFile, 1, true);
    EXPECT_EQ(wrapped.entry, first[0]) << "the order wraps to its first position";
    EXPECT_EQ(lists.PlayList().GetCurrentIndex(), 0);
    EXPECT_EQ(lists.PlayList().GetOrderAt(0), first[0]);
    EXPECT_NE(Order(lists.PlayList()), first) << "and is shuffled again";
}

TEST(PlayLists, SkipStopsOnceEverySongFailed) {
    PlayLists lists;
    PlayAt(lists, 3, 0);
    for (int i = 0; i < 3; ++i)
        lists.PlayList().GetItem(i)->nItemIndex = kListItemNotIndexed;
    EXPECT_EQ(lists.Next(NextReason::Skip, 1, false).kind, Choice::Nothing);
    lists.PlayList().GetItem(1)->nItemIndex = 0;
    EXPECT_EQ(lists.Next(NextReason::Skip, 1, false).entry, 1);
}

TEST(PlayLists, ThePlayListIsCopiedOnlyForAnotherFolderOrAFreshListing) {
    PlayLists lists;
    lists.ShowFolder(L"\\SDMMC DISK\\A", Listing(3));
    lists.SynchronisePlayList();
    EXPECT_TRUE(lists.PlayListMirrorsBrowse());
    lists.PlayList().GetItem(0)->nItemIndex = kListItemNotIndexed;
    lists.SynchronisePlayList();
    EXPECT_EQ(lists.PlayList().GetItem(0)->nItemIndex, kListItemNotIndexed)
        << "the same listing keeps the copy and its marks";

    // The folder listed anew, with a song fewer at its start: a play-list
    // entry is found by its path, not by its number.
    CUL2DItemList fewer;
    fewer.AddItem(Song(L"\\SDMMC DISK\\A\\1.mp3"));
    fewer.AddItem(Song(L"\\SDMMC DISK\\A\\2.mp3"));
    lists.ShowFolder(L"\\sdmmc disk\\a", std::move(fewer));
    EXPECT_FALSE(lists.PlayListMirrorsBrowse());
    EXPECT_EQ(lists.BrowseRowOf(2), 1);
    EXPECT_EQ(lists.BrowseRowOf(0), -1) << "a song no longer listed has no row";
    EXPECT_EQ(lists.BrowseRowOf(7), -1);

    lists.SynchronisePlayList();
    EXPECT_EQ(lists.PlayList().GetCount(), 2);
    EXPECT_EQ(lists.PlayFolder(), L"\\sdmmc disk\\a");

    lists.ShowFolder(L"\\USB DISK", Listing(1));
    EXPECT_EQ(lists.BrowseRowOf(0), -1) << "another folder shows no play-list entry";
}

} // namespace
