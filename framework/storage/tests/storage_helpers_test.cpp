// The path helpers the media programs build and take apart their folder
// paths with, and the storage a path belongs to.
#include "storage/storage_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Narrow(const CString& text) {
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text[i]);
    return out;
}

struct PathCase {
    const wchar_t* in;
    const wchar_t* out;
};

TEST(StorageHelpers, CombinePath) {
    struct Case {
        const wchar_t* folder;
        const wchar_t* name;
        const wchar_t* path;
    };
    const Case cases[] = {
        {L"\\", L"USB DISK", L"\\USB DISK"},
        {L"\\", L"SDMMC DISK", L"\\SDMMC DISK"},
        {L"\\SDMMC DISK", L"Music", L"\\SDMMC DISK\\Music"},
        {L"\\SDMMC DISK\\\\\\", L"Music", L"\\SDMMC DISK\\Music"},
        {L"/SDMMC DISK/Music/", L"a.mp3", L"\\SDMMC DISK\\Music\\a.mp3"},
        {L"/SDMMC DISK/Music", L".", L"\\SDMMC DISK\\Music"},
        {L"\\USB DISK", L".", L"\\USB DISK"},
        {L"\\USB DISK", L"..", L""},
        {L"\\USB DISK\\Films", L"..", L"\\USB DISK"},
        {L"\\USB DISK\\Films\\", L"..", L"\\USB DISK"},
        {L"USB DISK", L"..", L""},
        {L"\\", L"..", L""},
        {L"", L"x", L"\\x"},
        {L"\\SDMMC DISK", L"a/b", L"\\SDMMC DISK\\a/b"}, // the name is kept as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(Narrow(CombinePath(c.folder, c.name)), Narrow(c.path))
            << Narrow(c.folder) << " + " << Narrow(c.name);
}

TEST(StorageHelpers, GetParentPath) {
    const PathCase cases[] = {
        {L"\\SDMMC DISK\\Music\\a.mp3", L"\\SDMMC DISK\\Music"},
        {L"\\SDMMC DISK\\Music", L"\\SDMMC DISK"},
        {L"\\SDMMC DISK", L""},
        {L"song.mp3", L""},
        {L"", L""},
        {L"\\SDMMC DISK\\", L"\\SDMMC DISK"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Narrow(GetParentPath(c.in)), Narrow(c.out)) << Narrow(c.in);
}

TEST(StorageHelpers, GetFileName) {
    const PathCase cases[] = {
        {L"\\SDMMC DISK\\Music\\a.mp3", L"a.mp3"},
        {L"\\USB DISK", L"USB DISK"},
        {L"song.mp3", L""},
        {L"\\SDMMC DISK\\", L""},
        {L"", L""},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(Narrow(GetFileName(c.in)), Narrow(c.out)) << Narrow(c.in);
}

TEST(StorageHelpers, GetStorageOfPath) {
    struct Case {
        const wchar_t* path;
        int storage;
    };
    const Case cases[] = {
        {L"\\SDMMC DISK\\Music\\a.mp3", kStorageSd},
        {L"\\sdmmc disk\\music", kStorageSd},
        {L"\\SDMMC DISK", kStorageSd},
        {L"\\SDMMC DISKS", kStorageSd}, // only the first 11 characters count
        {L"\\USB DISK\\Films", kStorageUsb},
        {L"\\USB DISKETTE", kStorageUsb}, // only the first 9 characters count
        {L"\\usb disk", kStorageUsb},
        {L"\\SDMMC", kStorageNone},
        {L"\\DataStorage\\Music.cfg", kStorageNone},
        {L"SDMMC DISK\\a", kStorageNone},
        {L"", kStorageNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetStorageOfPath(c.path), c.storage) << Narrow(c.path);
}

TEST(StorageHelpers, OnlyStoragesOneAndTwoCanBePresent) {
    EXPECT_EQ(IsStoragePresent(kStorageNone), 0);
    EXPECT_EQ(IsStoragePresent(3), 0);
    EXPECT_EQ(IsStoragePresent(-1), 0);
}

} // namespace
