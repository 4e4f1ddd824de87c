// "DMB.cfg" as bytes: its layout and defaults, files shorter than the
// record, values the DMB program could not use as they are, and the volume
// reset the controller does for the program.
#include "storage/dmb_config_file.h"

#include "settings_files_fixture.h"

#include <vector>

namespace {

using dmb::DmbConfigInfo;

std::vector<unsigned char> Image(std::initializer_list<int32_t> fields) {
    std::vector<unsigned char> image;
    for (int32_t field : fields) {
        for (int i = 0; i < 4; ++i)
            image.push_back(static_cast<unsigned char>(static_cast<uint32_t>(field) >> (8 * i)));
    }
    return image;
}

void ExpectConfig(const DmbConfigInfo& actual, int32_t volume, int32_t mode, int32_t dmb,
                  int32_t dab, const char* name) {
    EXPECT_EQ(actual.nVolume, volume) << name;
    EXPECT_EQ(actual.nPlayMode, mode) << name;
    EXPECT_EQ(actual.nPlayDMBIndex, dmb) << name;
    EXPECT_EQ(actual.nPlayDABIndex, dab) << name;
}

using DmbConfigTest = SettingsFilesTest;

TEST_F(DmbConfigTest, WritesSixteenRawBytesAndReadsThemBack) {
    const std::wstring path = PathOf(L"DMB.cfg");
    ASSERT_TRUE(dmb::SaveDmbConfig(DmbConfigInfo{}, path));
    EXPECT_EQ(ReadBytes(path), Image({8, 0, 0, 0})) << "defaults";
    ASSERT_TRUE(dmb::SaveDmbConfig(DmbConfigInfo{4, 1, 2, 5}, path));
    EXPECT_EQ(ReadBytes(path), Image({4, 1, 2, 5}));
    ExpectConfig(dmb::LoadDmbConfig(path), 4, 1, 2, 5, "read back");
}

TEST_F(DmbConfigTest, StoredImagesAreReadOverTheDefaultsAndChecked) {
    struct Case {
        const char* name;
        std::vector<unsigned char> image;
        int32_t volume, mode, dmb, dab;
    };
    std::vector<unsigned char> sixBytes = Image({3, 1});
    sixBytes.resize(6);
    const Case cases[] = {
        {"whole record", Image({3, 1, 4, 2}), 3, 1, 4, 2},
        {"longer file", Image({5, 0, 1, 7, 99}), 5, 0, 1, 7},
        {"volume only", Image({2}), 2, 0, 0, 0},
        {"cut inside the mode", sixBytes, 3, 1, 0, 0},
        {"empty file", {}, 8, 0, 0, 0},
        {"volume above 10", Image({11, 0, 0, 0}), 8, 0, 0, 0},
        {"negative volume", Image({-1, 0, 0, 0}), 8, 0, 0, 0},
        {"volume 0 kept", Image({0, 1, 0, 0}), 0, 1, 0, 0},
        {"unknown play mode", Image({6, 7, 0, 0}), 6, 0, 0, 0},
        {"negative play mode", Image({6, -1, 0, 0}), 6, 0, 0, 0},
        {"negative positions", Image({8, 1, -3, INT32_MIN}), 8, 1, 0, 0},
        {"large positions kept for the list to check", Image({8, 1, 100000, 40}), 8, 1, 100000, 40},
    };
    for (const Case& c : cases) {
        const std::wstring path = PathOf(L"DMB.cfg");
        WriteBytes(path, c.image.data(), c.image.size());
        ExpectConfig(dmb::LoadDmbConfig(path), c.volume, c.mode, c.dmb, c.dab, c.name);
    }
    ExpectConfig(dmb::LoadDmbConfig(PathOf(L"missing.cfg")), 8, 0, 0, 0, "missing file");
}

TEST_F(DmbConfigTest, VolumeResetKeepsTheRestOfTheRecord) {
    const std::wstring path = PathOf(L"DMB.cfg");
    const std::vector<unsigned char> stored = Image({2, 1, 6, 3});
    WriteBytes(path, stored.data(), stored.size());
    ASSERT_TRUE(dmb::ResetStoredDmbVolume(path));
    EXPECT_EQ(ReadBytes(path), Image({8, 1, 6, 3}));
    ASSERT_TRUE(dmb::ResetStoredDmbVolume(PathOf(L"new.cfg")));
    EXPECT_EQ(ReadBytes(PathOf(L"new.cfg")), Image({8, 0, 0, 0}))
        << "a missing file gets the defaults";
}

} // namespace
