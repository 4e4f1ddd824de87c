// Folder walks and the media search over an SD card and a USB disk made
// by the test.
#include "storage/folder_walk.h"
#include "storage/media_search.h"
#include "storage/media_types.h"
#include "storage/storage_helpers.h"

#include "storage_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string Narrow(const CString& text) {
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text[i]);
    return out;
}

class StorageFiles : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(card.IsReady()); }
    StorageFixture card;
};

TEST_F(StorageFiles, StoragesAndFilesArePresentOnlyWhileTheyExist) {
    EXPECT_EQ(IsStoragePresent(kStorageSd), 0);
    EXPECT_EQ(IsStoragePresent(kStorageUsb), 0);
    ASSERT_TRUE(card.MakeFile(L"\\USB DISK\\Films\\a.avi"));
    EXPECT_EQ(IsStoragePresent(kStorageSd), 0);
    EXPECT_EQ(IsStoragePresent(kStorageUsb), 1);
    EXPECT_EQ(FileExists(L"\\USB DISK\\Films\\a.avi"), 1);
    EXPECT_EQ(FileExists(L"\\USB DISK\\Films"), 1);
    EXPECT_EQ(FileExists(L"\\USB DISK\\Films\\b.avi"), 0);
    EXPECT_EQ(FileExists(L""), 0);
    card.Remove(L"\\USB DISK");
    EXPECT_EQ(IsStoragePresent(kStorageUsb), 0);
}

TEST_F(StorageFiles, AWalkSkipsTheDotEntries) {
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\a.mp3"));
    ASSERT_TRUE(card.MakeFolder(L"\\SDMMC DISK\\Music\\Live"));
    std::set<std::string> seen;
    EXPECT_TRUE(WalkFolder(L"\\SDMMC DISK\\Music", L"*", [&](const FolderEntry& entry) {
        seen.insert(Narrow(entry.name) + (entry.IsFolder() ? "/" : "") + " " + Narrow(entry.path));
        return true;
    }));
    EXPECT_EQ(seen, (std::set<std::string>{"a.mp3 \\SDMMC DISK\\Music\\a.mp3",
                                           "Live/ \\SDMMC DISK\\Music\\Live"}));

    int visited = 0;
    WalkFolder(L"\\SDMMC DISK\\Music", L"*", [&](const FolderEntry&) { return ++visited < 1; });
    EXPECT_EQ(visited, 1) << "the visitor stops the walk";
    EXPECT_FALSE(WalkFolder(L"\\SDMMC DISK\\None", L"*", [](const FolderEntry&) { return true; }));
}

TEST_F(StorageFiles, MediaFoundDeepBelowAFolder) {
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Music\\Albums\\2019\\Live\\song.MP3"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Documents\\notes.txt"));
    EXPECT_TRUE(HasMediaFile(L"\\SDMMC DISK", kMediaAudio));
    EXPECT_TRUE(HasMediaFile(L"\\SDMMC DISK\\Music", kMediaAudio));
    EXPECT_TRUE(HasMediaFile(L"\\SDMMC DISK\\Music\\Albums\\2019\\Live", kMediaAudio));
    EXPECT_FALSE(HasMediaFile(L"\\SDMMC DISK\\Documents", kMediaAudio));
    EXPECT_TRUE(HasMediaFile(L"\\SDMMC DISK\\Documents", kMediaText));
    EXPECT_FALSE(HasMediaFile(L"\\SDMMC DISK", kMediaVideo));
    EXPECT_FALSE(HasMediaFile(L"\\SDMMC DISK\\Missing", kMediaAudio));
}

// The debug lines written while `run` runs (they go to the standard error
// as well as to the debugger).
template <typename Run> std::string DebugLinesOf(Run run) {
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    if (GetTempPathW(MAX_PATH, folder) == 0 || GetTempFileNameW(folder, L"dbg", 0, path) == 0)
        return "(no temporary file)";
    const HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "(no temporary file)";
    const HANDLE stderrBefore = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_ERROR_HANDLE, file);
    run();
    SetStdHandle(STD_ERROR_HANDLE, stderrBefore);
    std::string text(static_cast<size_t>(GetFileSize(file, nullptr)), '\0');
    DWORD got = 0;
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    if (!text.empty() && !ReadFile(file, &text[0], static_cast<DWORD>(text.size()), &got, nullptr))
        text.clear();
    CloseHandle(file);
    return text;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST_F(StorageFiles, TheSearchEndsAtTheFirstMediaFile) {
    // Songs in several folders, each deep enough that a walk going on
    // after the first would find the others.
    for (const wchar_t* song : {L"\\SDMMC DISK\\A\\One\\a.mp3", L"\\SDMMC DISK\\B\\Two\\b.mp3",
                                L"\\SDMMC DISK\\C\\Three\\c.mp3"})
        ASSERT_TRUE(card.MakeFile(song));
    bool found = false;
    const std::string lines =
        DebugLinesOf([&] { found = HasMediaFile(L"\\SDMMC DISK", kMediaAudio); });
    EXPECT_TRUE(found);
    EXPECT_EQ(Count(lines, "Folder has media file"), 1u) << lines;
}

TEST_F(StorageFiles, TheNavigationFolderIsNeverSearched) {
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Routima_Qarvi\\Voice\\turn.mp3"));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\RECYCLER\\old.mp3"));
    ASSERT_TRUE(card.MakeFile(L"\\USB DISK\\Routima_Qarvi\\song.mp3"));
    // Only the SD card's navigation folder is barred; RECYCLER is only kept
    // out of listings.
    EXPECT_TRUE(HasMediaFile(L"\\SDMMC DISK", kMediaAudio));
    card.Remove(L"\\SDMMC DISK\\RECYCLER");
    EXPECT_FALSE(HasMediaFile(L"\\SDMMC DISK", kMediaAudio));
    EXPECT_TRUE(HasMediaFile(L"\\USB DISK", kMediaAudio));
}

TEST_F(StorageFiles, HiddenMediaDoesNotCount) {
    if (!card.KeepsHiddenAttribute())
        GTEST_SKIP() << "this file system does not keep the hidden attribute";
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Secret\\a.mp3", FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(card.MakeFolder(L"\\SDMMC DISK\\Private\\Inside", FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\Private\\Inside\\b.mp3"));
    ASSERT_TRUE(card.MakeFolder(L"\\SDMMC DISK\\System", FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(card.MakeFile(L"\\SDMMC DISK\\System\\c.mp3"));
    EXPECT_FALSE(HasMediaFile(L"\\SDMMC DISK\\Secret", kMediaAudio)) << "a hidden file";
    EXPECT_FALSE(HasMediaFile(L"\\SDMMC DISK\\Private", kMediaAudio)) << "in a hidden folder";
    EXPECT_FALSE(HasMediaFile(L"\\SDMMC DISK", kMediaAudio));
}

TEST(MediaSearchNames, SkippedFoldersAndBarredPaths) {
    EXPECT_TRUE(IsSkippedFolder(L"\\SDMMC DISK\\Routima_Qarvi", L"Routima_Qarvi"));
    EXPECT_TRUE(IsSkippedFolder(L"\\USB DISK\\recycler", L"recycler"));
    EXPECT_TRUE(IsSkippedFolder(L"", L"ROUTIMA_QARVI"));
    EXPECT_FALSE(IsSkippedFolder(L"\\USB DISK\\Recycled", L"Recycled"));
    EXPECT_TRUE(IsBarredPath(L"\\SDMMC DISK\\Routima_Qarvi"));
    EXPECT_TRUE(IsBarredPath(L"\\sdmmc disk\\routima_qarvi"));
    EXPECT_TRUE(IsBarredPath(L"\\ResidentFlash"));
    EXPECT_FALSE(IsBarredPath(L"\\USB DISK\\Routima_Qarvi"));
    EXPECT_FALSE(IsBarredPath(L"\\SDMMC DISK\\Routima_Qarvi\\Voice"));
    EXPECT_FALSE(IsBarredPath(L"\\SDMMC DISK"));
}

} // namespace
