// The list view's media filter and its own browser over an SD card and a
// USB disk made by the test.
#include "list_test_support.h"
#include "storage_fixture.h"

#include "storage/media_types.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Names(const CUL2DItemList& items) {
    std::vector<std::string> names;
    for (int i = 0; i < items.GetCount(); ++i)
        names.push_back(Narrow(items.GetItem(i)->GetText(0)->strText));
    return names;
}

std::vector<std::string> Paths(const CUL2DItemList& items) {
    std::vector<std::string> paths;
    for (int i = 0; i < items.GetCount(); ++i)
        paths.push_back(Narrow(items.GetItem(i)->strPath));
    return paths;
}

class ListBrowse : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(card.IsReady());
        list.SetHost(&host);
        list.m_pItemList = &items;
        list.m_nDefaultMediaType = kMediaAudio;
        list.m_folderImages = {11, 12, 13};
        list.m_fileImages = {21, 22, 23};
    }
    StorageFixture card;
    CRecordingListHost host;
    CUL2DList list;
    CUL2DItemList items;
};

TEST_F(ListBrowse, TheFilterUsesTheDefaultTypeForANegativeOne) {
    EXPECT_TRUE(list.IsMediaFile(L"SONG.MP3", -1));
    EXPECT_FALSE(list.IsMediaFile(L"clip.avi", -1));
    EXPECT_TRUE(list.IsMediaFile(L"clip.avi", kMediaVideo));
    EXPECT_FALSE(list.IsMediaFile(L"song.mp3", 0));
    EXPECT_FALSE(list.IsMediaFile(L"song.mp3", 5));
    list.m_nDefaultMediaType = kMediaVideo;
    EXPECT_TRUE(list.IsMediaFile(L"a.rm", -1));
    EXPECT_TRUE(list.IsMediaFile(L"a.rmvb", -1));
    EXPECT_TRUE(CUL2DList::MatchExtension(L"a.RM", L"rm"));
    EXPECT_TRUE(CUL2DList::IsSkippedFolder(L"\\USB DISK\\recycler", L"recycler"));
    EXPECT_TRUE(CUL2DList::IsBarredPath(L"\\residentflash"));
}

TEST_F(ListBrowse, HasMediaFileFindsNestedMediaOfTheDefaultType) {
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\Live\\Encore\\last.wav"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Routima_Qarvi\\voice.mp3"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Films\\a.mkv"));
    bool found = false;
    list.HasMediaFile(L"\\SDMMC DISK\\Music", &found);
    EXPECT_TRUE(found);
    found = false;
    list.HasMediaFile(L"\\SDMMC DISK\\Films", &found);
    EXPECT_FALSE(found) << "a film is no audio";
    card.Remove(L"\\SDMMC DISK\\Music");
    list.HasMediaFile(L"\\SDMMC DISK", &found);
    EXPECT_FALSE(found) << "the navigation folder is never searched";
    found = true;
    list.HasMediaFile(L"\\SDMMC DISK", &found);
    EXPECT_TRUE(found) << "the flag is only ever set";
}

TEST_F(ListBrowse, TheRootListingShowsTheStoragesThatArePresentSdFirst) {
    ASSERT_TRUE(card.MakeFolder(L"\\USB DISK"));
    ASSERT_TRUE(card.MakeFolder(L"\\SDMMC DISK"));
    list.AddMediaFolder(L"\\SDMMC DISK");
    list.AddMediaFolder(L"\\USB DISK");
    list.SetRoots(true, true);
    EXPECT_EQ(list.ScanFolder(L"", false, false), 1);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"SDMMC DISK", "USB DISK"}));
    EXPECT_EQ(Paths(items), (std::vector<std::string>{"\\SDMMC DISK", "\\USB DISK"}));
    EXPECT_EQ(items.GetItem(0)->nItemType, kListItemFolder);
    EXPECT_EQ(items.GetItem(0)->stateImages.pressed, 12);
    EXPECT_TRUE(list.IsAtRoot());

    card.Remove(L"\\SDMMC DISK");
    list.ScanFolder(L"", false, false);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"USB DISK"})) << "only roots that exist";
    list.SetRoots(false, true);
    ASSERT_TRUE(card.MakeFolder(L"\\SDMMC DISK"));
    list.ScanFolder(L"", false, false);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"USB DISK"})) << "only roots offered";
}

TEST_F(ListBrowse, AFolderListingShowsMediaFoldersFirstThenMediaFiles) {
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\b.mp3"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\A.MP3"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\notes.txt"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\Live\\c.mp3"));
    ASSERT_TRUE(card.MakeFolder(L"\\SDMMC DISK\\Music\\Empty"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\RECYCLER\\d.mp3"));
    list.AddMediaFolder(L"\\SDMMC DISK\\Music\\Live");
    list.AddMediaFolder(L"\\SDMMC DISK\\Music\\RECYCLER");
    list.SetTopIndex(12);
    EXPECT_EQ(list.ScanFolder(L"\\SDMMC DISK\\Music", true, false), 1);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Live", "A.MP3", "b.mp3"}));
    EXPECT_EQ(Paths(items),
              (std::vector<std::string>{"\\SDMMC DISK\\Music\\Live", "\\SDMMC DISK\\Music\\A.MP3",
                                        "\\SDMMC DISK\\Music\\b.mp3"}));
    EXPECT_EQ(list.GetTopIndex(), 0);
    const CUL2DListItem* file = items.GetItem(1);
    EXPECT_EQ(file->nItemType, kListItemFile);
    EXPECT_EQ(file->nItemValue, 0);
    ASSERT_EQ(file->nIconCount, 2);
    EXPECT_TRUE(file->GetIcon(0)->bVisible);
    EXPECT_FALSE(file->GetIcon(1)->bVisible);
    EXPECT_EQ(file->stateImages.selected, 23);
    EXPECT_TRUE(list.IsRootPath(L"\\SDMMC DISK\\Music"));
    EXPECT_EQ(Narrow(list.GetFolder()), "\\SDMMC DISK\\Music");

    list.RemoveMediaFolder(L"\\SDMMC DISK\\Music");
    list.ScanFolder(L"\\SDMMC DISK\\Music", false, false);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A.MP3", "b.mp3"}))
        << "no folder known to hold media any more";
    list.ScanFolder(L"\\SDMMC DISK\\Missing", false, false);
    EXPECT_EQ(items.GetCount(), 0);
}

TEST_F(ListBrowse, AllMediaBelowAFolderWithThePathsWhereTheyWereFound) {
    ASSERT_TRUE(card.MakeFile(L"\\USB DISK\\z.mp3"));
    ASSERT_TRUE(card.MakeFile(L"\\USB DISK\\Rock\\y.mp3"));
    ASSERT_TRUE(card.MakeFile(L"\\USB DISK\\Rock\\Live\\x.MP3"));
    ASSERT_TRUE(card.MakeFile(L"\\USB DISK\\Rock\\cover.jpg"));
    EXPECT_EQ(list.ScanAllMedia(L"\\USB DISK", false), 1);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"x.MP3", "y.mp3", "z.mp3"}));
    EXPECT_EQ(Paths(items),
              (std::vector<std::string>{"\\USB DISK\\Rock\\Live\\x.MP3", "\\USB DISK\\Rock\\y.mp3",
                                        "\\USB DISK\\z.mp3"}));
}

TEST(ListPaths, MakeChildPathIsCombinePath) {
    EXPECT_EQ(Narrow(CUL2DList::MakeChildPath(L"\\", L"USB DISK")), "\\USB DISK");
    EXPECT_EQ(Narrow(CUL2DList::MakeChildPath(L"/USB DISK/Rock/", L"..")), "\\USB DISK");
    EXPECT_EQ(Narrow(CUL2DList::MakeChildPath(L"\\USB DISK", L"..")), "");
    EXPECT_EQ(Narrow(CUL2DList::MakeChildPath(L"\\USB DISK\\", L".")), "\\USB DISK");
}

} // namespace
