// The files a delete request may remove.
#include "picture/deletable_picture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DeletablePicture, OnlyPicturesOnTheStorage) {
    struct Case {
        const wchar_t* path;
        bool deletable;
    };
    const Case cases[] = {
        {L"\\SDMMC DISK\\DCIM\\photo.jpg", true},
        {L"\\USB DISK\\holiday.PNG", true},
        {L"\\sdmmc disk\\a\\b\\c.JpEg", true},
        {L"\\SDMMC DISK/pictures/x.gif", true},
        {L"\\USB DISK\\scan.bmp", true},
        {L"\\SDMMC DISK\\music.mp3", false},
        {L"\\SDMMC DISK\\photo", false},
        {L"\\SDMMC DISK\\.jpg", false},
        {L"\\SDMMC DISK\\", false},
        {L"\\SDMMC DISK", false},
        {L"\\SDMMC DISKS\\x.jpg", false},
        {L"\\DataStorage\\ConfigData.cfg", false},
        {L"\\ResidentFlash\\System\\Images\\logo.bmp", false},
        {L"\\SDMMC DISK\\..\\ResidentFlash\\System\\logo.bmp", false},
        {L"\\SDMMC DISK\\a\\..\\..\\windows\\x.png", false},
        {L"\\SDMMC DISK\\.\\x.png", false},
        {L"\\SDMMC DISK\\...\\DataStorage\\x.bmp", false},
        {L"\\USB DISK\\a\\....\\x.bmp", false},
        {L"\\SDMMC DISK\\. .\\x.jpg", false},
        {L"\\SDMMC DISK\\Photo.\\x.png", false},
        {L"\\SDMMC DISK\\Photo \\x.png", false},
        {L"\\SDMMC DISK\\x.jpg.", false},
        {L"\\SDMMC DISK\\x.jpg ", false},
        {L"\\SDMMC DISK\\a.b\\x.jpg", true},
        {L"\\SDMMC DISK\\a\\\\x.png", false},
        {L"\\SDMMC DISK\\x.jpg\\", false},
        {L"D:\\SDMMC DISK\\x.jpg", false},
        {L"\\SDMMC DISK\\x.jpg:stream", false},
        {L"SDMMC DISK\\x.jpg", false},
        {L"", false},
    };
    for (const Case& c : cases) {
        const std::wstring path = c.path;
        EXPECT_EQ(picture::IsDeletablePicture(path), c.deletable)
            << std::string(path.begin(), path.end());
    }
}

} // namespace
