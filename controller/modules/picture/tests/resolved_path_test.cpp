// Where Win32 resolves a delete request's path: below a storage root, or
// folded somewhere else.
#include "picture/resolved_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

TEST(ResolvedPath, OnlyWhatWin32ResolvesBelowAStorageRoot) {
    const struct {
        const wchar_t* path;
        bool below;
    } cases[] = {
        {L"\\SDMMC DISK\\DCIM\\photo.jpg", true},
        {L"\\USB DISK\\holiday.PNG", true},
        {L"\\sdmmc disk\\a.jpg", true},
        {L"\\SDMMC DISK/pictures/x.gif", true},
        {L"\\SDMMC DISK\\a\\..\\b.jpg", true},
        {L"\\SDMMC DISK\\...\\DataStorage\\x.bmp", false},
        {L"\\SDMMC DISK\\..\\DataStorage\\x.bmp", false},
        {L"\\USB DISK\\a\\..\\..\\windows\\x.png", false},
        {L"\\SDMMC DISK\\. .\\x.jpg", false},
        {L"\\DataStorage\\ConfigData.cfg", false},
        {L"\\SDMMC DISK", false},
        {L"\\SDMMC DISK\\", false},
        {L"\\SDMMC DISKS\\x.jpg", false},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture::ResolvesBelowStorage(c.path), c.below) << Narrow(c.path);
}

} // namespace
