// The host folder and which picture files the library may delete.
#include "file_paths.h"

#include <gtest/gtest.h>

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

} // namespace
