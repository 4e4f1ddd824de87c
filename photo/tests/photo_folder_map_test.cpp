// The folder map over storage made by the test: nested folders, pictures
// in the root, hidden files and folders, upper-case extensions, long
// names, the recycle folder and the navigation's folder; and the pictures
// of one folder.
#include "photo_folder_map.h"
#include "photo_image_ids.h"

#include "storage_fixture.h"

#include "storage/storage_helpers.h"

#include <gtest/gtest.h>

#include <atomic>

#include <string>
#include <vector>

namespace {

using namespace photo;

std::vector<std::wstring> Paths(const CUL2DItemList& list) {
    std::vector<std::wstring> paths;
    for (int i = 0; i < list.GetCount(); ++i)
        paths.push_back(static_cast<LPCWSTR>(list.GetItem(i)->strPath));
    return paths;
}

class PhotoFolderMapTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_storage.IsReady()); }

    void Files(std::initializer_list<const wchar_t*> paths) {
        for (const wchar_t* path : paths)
            ASSERT_TRUE(m_storage.MakeFile(path)) << std::wstring(path).size();
    }

    StorageFixture m_storage;
};

struct MapCase {
    const char* name;
    std::vector<const wchar_t*> files;
    std::vector<std::wstring> map;
};

TEST_F(PhotoFolderMapTest, TheMapListsEveryFolderThatDirectlyHoldsAPicture) {
    const MapCase cases[] = {
        {"a picture only in B inside A lists B alone",
         {L"\\SDMMC DISK\\A\\B\\b.jpg", L"\\SDMMC DISK\\A\\notes.txt"},
         {L"\\SDMMC DISK\\A\\B"}},
        {"pictures in the root list the root",
         {L"\\SDMMC DISK\\root.png", L"\\SDMMC DISK\\Empty\\x.mp3"},
         {L"\\SDMMC DISK"}},
        {"every kind of picture, in capitals too",
         {L"\\SDMMC DISK\\Bmp\\a.BMP", L"\\SDMMC DISK\\Gif\\a.Gif", L"\\SDMMC DISK\\Jpeg\\a.JPEG",
          L"\\SDMMC DISK\\Jpg\\a.jpg", L"\\SDMMC DISK\\Png\\a.PNG", L"\\SDMMC DISK\\Tif\\a.tif"},
         {L"\\SDMMC DISK\\Bmp", L"\\SDMMC DISK\\Gif", L"\\SDMMC DISK\\Jpeg", L"\\SDMMC DISK\\Jpg",
          L"\\SDMMC DISK\\Png"}},
        {"the recycle and navigation folders are not listed, their subfolders are",
         {L"\\SDMMC DISK\\RECYCLER\\r.jpg", L"\\SDMMC DISK\\RECYCLER\\Kept\\k.jpg",
          L"\\SDMMC DISK\\Routima_Qarvi\\map.png", L"\\SDMMC DISK\\Routima_Qarvi\\Icons\\i.png"},
         {L"\\SDMMC DISK\\Routima_Qarvi\\Icons", L"\\SDMMC DISK\\RECYCLER\\Kept"}},
        {"deep nesting, sorted by the folders' own names",
         {L"\\SDMMC DISK\\Trips\\2023\\Summer\\s.jpg", L"\\SDMMC DISK\\Trips\\2023\\w.jpg",
          L"\\SDMMC DISK\\Trips\\a.jpg", L"\\SDMMC DISK\\Album\\x.gif"},
         {L"\\SDMMC DISK\\Trips\\2023", L"\\SDMMC DISK\\Album",
          L"\\SDMMC DISK\\Trips\\2023\\Summer", L"\\SDMMC DISK\\Trips"}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_storage.Remove(L"\\SDMMC DISK");
        for (const wchar_t* file : c.files)
            ASSERT_TRUE(m_storage.MakeFile(file));
        const CUL2DItemList map = BuildFolderMap(true, false);
        EXPECT_EQ(Paths(map), c.map);
        EXPECT_EQ(map.GetNumberBase(), static_cast<int>(c.map.size()));
        EXPECT_EQ(map.GetSpare(), 1);
    }
}

TEST_F(PhotoFolderMapTest, EntriesCarryTheirStorageNameIconAndAnEmptyCell) {
    Files({L"\\SDMMC DISK\\a.jpg", L"\\USB DISK\\Trip\\t.jpg", L"\\USB DISK\\b.bmp"});
    const CUL2DItemList map = BuildFolderMap(true, true);
    ASSERT_EQ(Paths(map),
              (std::vector<std::wstring>{L"\\SDMMC DISK", L"\\USB DISK\\Trip", L"\\USB DISK"}));
    const CUL2DListItem& root = *map.GetItem(0);
    EXPECT_EQ(root.nItemType, kListItemFolder);
    EXPECT_EQ(root.nKind, kStorageSd);
    EXPECT_EQ(std::wstring(root.GetText(0)->strText), L"SDMMC DISK");
    EXPECT_EQ(root.GetIcon(0)->bVisible, 1);
    EXPECT_EQ(root.GetIcon(0)->nImage, photo_image::kFolderIcon);
    ASSERT_NE(root.GetPicture(0), nullptr);
    EXPECT_EQ(root.GetPicture(0)->nImage, photo_image::kEmptyCell);
    EXPECT_EQ(root.GetPicture(0)->pSurface, nullptr);
    EXPECT_EQ(map.GetItem(1)->nKind, kStorageUsb);
    EXPECT_EQ(std::wstring(map.GetItem(1)->GetText(0)->strText), L"Trip");

    EXPECT_EQ(BuildFolderMap(false, false).GetCount(), 0);
    EXPECT_EQ(BuildFolderMap(false, false).GetSpare(), 0);
    EXPECT_EQ(Paths(BuildFolderMap(false, true)),
              (std::vector<std::wstring>{L"\\USB DISK\\Trip", L"\\USB DISK"}));
}

TEST_F(PhotoFolderMapTest, HiddenFilesAndFoldersAreLeftOut) {
    if (!m_storage.KeepsHiddenAttribute())
        GTEST_SKIP() << "this file system does not keep the hidden attribute";
    ASSERT_TRUE(m_storage.MakeFile(L"\\SDMMC DISK\\Only hidden\\h.jpg", FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(m_storage.MakeFolder(L"\\SDMMC DISK\\Secret", FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(m_storage.MakeFile(L"\\SDMMC DISK\\Secret\\s.jpg"));
    ASSERT_TRUE(m_storage.MakeFile(L"\\SDMMC DISK\\Secret\\Below\\b.jpg"));
    ASSERT_TRUE(m_storage.MakeFile(L"\\SDMMC DISK\\Mixed\\shown.jpg"));
    ASSERT_TRUE(m_storage.MakeFile(L"\\SDMMC DISK\\Mixed\\hidden.jpg", FILE_ATTRIBUTE_HIDDEN));
    EXPECT_EQ(Paths(BuildFolderMap(true, false)),
              std::vector<std::wstring>{L"\\SDMMC DISK\\Mixed"});
    EXPECT_EQ(Paths(ListPictures(L"\\SDMMC DISK\\Mixed", kStorageSd)),
              std::vector<std::wstring>{L"\\SDMMC DISK\\Mixed\\shown.jpg"});
}

TEST_F(PhotoFolderMapTest, NamesThatWouldReachThePathLimitAreLeftOut) {
    // A folder 400 characters long: a name of 108 characters fits (400 +
    // 108 + 2 = 510, below 511), one of 109 does not.
    const std::wstring deep =
        L"\\SDMMC DISK\\" + std::wstring(190, L'f') + L"\\" + std::wstring(197, L'g');
    ASSERT_EQ(deep.size(), 400u);
    const std::wstring fits = std::wstring(104, L'p') + L".jpg";
    const std::wstring tooLong = std::wstring(105, L'q') + L".jpg";
    if (!m_storage.MakeFile(deep + L"\\" + fits) || !m_storage.MakeFile(deep + L"\\" + tooLong))
        GTEST_SKIP() << "this file system refuses paths this long";
    EXPECT_EQ(Paths(ListPictures(deep.c_str(), kStorageSd)),
              std::vector<std::wstring>{deep + L"\\" + fits});
    EXPECT_EQ(Paths(BuildFolderMap(true, false)), std::vector<std::wstring>{deep});
}

TEST_F(PhotoFolderMapTest, TheMapStopsWhenCancelled) {
    Files({L"\\SDMMC DISK\\A\\a.jpg", L"\\SDMMC DISK\\B\\b.jpg"});
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(BuildFolderMap(true, false, &cancel).GetCount(), 0);
}

TEST_F(PhotoFolderMapTest, AFoldersPicturesAreFileEntriesSortedByName) {
    Files({L"\\USB DISK\\Trip\\c.png", L"\\USB DISK\\Trip\\A.jpg", L"\\USB DISK\\Trip\\b.GIF",
           L"\\USB DISK\\Trip\\readme.txt", L"\\USB DISK\\Trip\\Inner\\d.jpg"});
    const CUL2DItemList pictures = ListPictures(L"\\USB DISK\\Trip", kStorageUsb);
    ASSERT_EQ(Paths(pictures),
              (std::vector<std::wstring>{L"\\USB DISK\\Trip\\A.jpg", L"\\USB DISK\\Trip\\b.GIF",
                                         L"\\USB DISK\\Trip\\c.png"}));
    const CUL2DListItem& first = *pictures.GetItem(0);
    EXPECT_EQ(first.nItemType, kListItemFile);
    EXPECT_EQ(first.nKind, kStorageUsb);
    EXPECT_EQ(std::wstring(first.GetText(0)->strText), L"A.jpg");
    EXPECT_EQ(first.GetIcon(0)->bVisible, 0);
    EXPECT_EQ(first.GetPicture(0)->bFromSurface, 1);
    EXPECT_TRUE(FolderHoldsPicture(L"\\USB DISK\\Trip"));
    EXPECT_FALSE(FolderHoldsPicture(L"\\USB DISK"));
    EXPECT_EQ(ListPictures(L"\\USB DISK\\Missing", kStorageUsb).GetCount(), 0);
}

} // namespace
