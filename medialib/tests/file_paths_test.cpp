// The host folder, which picture files the library may delete, and whether
// a path is there.
#include "file_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using namespace avplay;

namespace {

TEST(FilePaths, FolderOfPathKeepsTheSeparator) {
    wchar_t out[260];
    ASSERT_TRUE(FolderOfPath(L"D:\\ResidentFlash\\System\\Controller.exe", out, 260));
    EXPECT_STREQ(out, L"D:\\ResidentFlash\\System\\");
    ASSERT_TRUE(FolderOfPath(L"/unix/like/prog", out, 260));
    EXPECT_STREQ(out, L"/unix/like/");
    EXPECT_FALSE(FolderOfPath(L"prog.exe", out, 260));
    EXPECT_STREQ(out, L"");
}

TEST(FilePaths, OnlyFilesDirectlyInTheCacheFolder) {
    const wchar_t* cache = L"D:\\ResidentFlash\\System\\";
    const struct {
        const wchar_t* path;
        bool deletable;
    } cases[] = {
        {L"D:\\ResidentFlash\\System\\CiplSim1_1_0.jpg", true},
        {L"d:\\residentflash\\system\\pic.png", true},
        {L"D:/ResidentFlash/System/pic.png", true},
        {L"D:\\ResidentFlash\\System\\Images\\pic.png", false},
        {L"D:\\ResidentFlash\\System\\..\\DataStorage\\ConfigData.cfg", false},
        {L"D:\\ResidentFlash\\System\\..", false},
        {L"D:\\ResidentFlash\\System\\", false},
        {L"D:\\ResidentFlash\\Sys", false},
        {L"D:\\ResidentFlash\\SystemX\\pic.png", false},
        {L"\\SDMMC DISK\\Music\\song.mp3", false},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsFileDirectlyInFolder(c.path, cache), c.deletable) << c.path;
    EXPECT_FALSE(IsFileDirectlyInFolder(L"D:\\x.jpg", L"")) << "no cache folder, no deleting";
    EXPECT_FALSE(IsFileDirectlyInFolder(L"D:\\x\\y.jpg", L"D:\\x"))
        << "a folder without its separator";
}

// Existence is asked of the name itself: a name with a wildcard is no
// pattern, and no file of that name exists.
TEST(FilePaths, PathExistsOfTheNameItself) {
    wchar_t temp[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
    const std::wstring folder =
        std::wstring(temp) + L"avplay_paths_" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const std::wstring song = folder + L"song.wav";
    HANDLE file = CreateFileW(song.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    const struct {
        std::wstring path;
        bool exists;
    } cases[] = {
        {song, true},
        {folder + L"SONG.WAV", true},
        {folder + L"other.wav", false},
        {folder + L"so*.wav", false},
        {folder + L"song.wa?", false},
        {folder.substr(0, folder.size() - 1), true},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathExists(c.path.c_str()), c.exists) << testing::PrintToString(c.path);
    EXPECT_FALSE(PathExists(nullptr));
    DeleteFileW(song.c_str());
    RemoveDirectoryW(folder.c_str());
}

} // namespace
