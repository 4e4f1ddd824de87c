// "Music.cfg" as bytes: its layout and defaults, the range rules applied
// on reading, and the volume reset the controller does for the program.
#include "storage/player_config_files.h"

#include "settings_files_fixture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using music::MusicConfig;

// The image of a music record: eq, shuffle, repeat, volume, last file.
std::vector<unsigned char> MusicImage(int32_t eq, int32_t shuffle, int32_t repeat, int32_t volume,
                                      const std::wstring& lastFile) {
    return SettingsFilesTest::PlayerRecordImage(eq, shuffle, repeat, volume, lastFile);
}

using MusicConfigTest = SettingsFilesTest;

TEST_F(MusicConfigTest, WritesTheRecordByteForByte) {
    const MusicConfig defaults;
    const std::wstring path = PathOf(L"Music.cfg");
    ASSERT_TRUE(storage::WriteRecord(path, defaults));
    EXPECT_EQ(ReadBytes(path), MusicImage(0, 0, 1, 8, L"")) << "defaults";

    MusicConfig config;
    config.nEq = 3;
    config.bShuffle = 1;
    config.nRepeat = 2;
    config.nVolume = 10;
    ASSERT_TRUE(player_settings::StoreLastFile(config.szLastFile, L"\\SDMMC DISK\\Mp3\\Song.mp3"));
    ASSERT_TRUE(storage::WriteRecord(path, config));
    EXPECT_EQ(ReadBytes(path), MusicImage(3, 1, 2, 10, L"\\SDMMC DISK\\Mp3\\Song.mp3"));

    MusicConfig back;
    EXPECT_EQ(storage::ReadRecord(path, back), storage::RecordFileRead::Whole);
    EXPECT_EQ(std::memcmp(&back, &config, sizeof(config)), 0);
}

TEST(MusicConfigValidation, EachFieldOutOfRangeFallsBackToItsDefaultAlone) {
    struct Case {
        const char* name;
        int32_t MusicConfig::*field;
        int32_t value;
        int32_t expected;
    };
    const Case cases[] = {
        {"eq lowest", &MusicConfig::nEq, 0, 0},
        {"eq highest", &MusicConfig::nEq, 4, 4},
        {"eq above", &MusicConfig::nEq, 5, 0},
        {"eq negative", &MusicConfig::nEq, -1, 0},
        {"shuffle on", &MusicConfig::bShuffle, 1, 1},
        {"shuffle 2", &MusicConfig::bShuffle, 2, 0},
        {"shuffle negative", &MusicConfig::bShuffle, -1, 0},
        {"repeat song", &MusicConfig::nRepeat, 2, 2},
        {"repeat folder once", &MusicConfig::nRepeat, 0, 0},
        {"repeat 3", &MusicConfig::nRepeat, 3, 1},
        {"repeat negative", &MusicConfig::nRepeat, -5, 1},
        {"volume 0", &MusicConfig::nVolume, 0, 0},
        {"volume 10", &MusicConfig::nVolume, 10, 10},
        {"volume 11", &MusicConfig::nVolume, 11, 8},
        {"volume negative", &MusicConfig::nVolume, -1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other fields hold valid values that differ from the defaults.
        MusicConfig config;
        config.nEq = 2;
        config.bShuffle = 1;
        config.nRepeat = 0;
        config.nVolume = 3;
        MusicConfig expected = config;
        config.*c.field = c.value;
        expected.*c.field = c.expected;
        EXPECT_EQ(music::ValidateMusicConfig(config), c.value == c.expected);
        EXPECT_EQ(std::memcmp(&config, &expected, sizeof(config)), 0);
    }
}

TEST(MusicConfigValidation, APathWithoutTerminatorIsDropped) {
    MusicConfig config;
    std::fill(std::begin(config.szLastFile), std::end(config.szLastFile), L'a');
    EXPECT_FALSE(music::ValidateMusicConfig(config));
    EXPECT_EQ(config.szLastFile[0], L'\0');
}

TEST_F(MusicConfigTest, VolumeResetChangesOnlyTheVolume) {
    const std::wstring path = PathOf(L"Music.cfg");
    const std::vector<unsigned char> stored = MusicImage(4, 1, 0, 3, L"\\USB DISK\\a.mp3");
    WriteBytes(path, stored.data(), stored.size());

    ASSERT_TRUE(music::ResetStoredMusicVolume(path));
    std::vector<unsigned char> expected = stored;
    expected[12] = 8;
    EXPECT_EQ(ReadBytes(path), expected) << "bytes 12 to 15 alone change";
}

TEST_F(MusicConfigTest, VolumeResetOfAMissingOrShortFileWritesAWholeRecord) {
    struct Case {
        const char* name;
        std::vector<unsigned char> stored; // empty: no file
        std::vector<unsigned char> expected;
    };
    std::vector<unsigned char> fourFields = MusicImage(2, 1, 2, 5, L"");
    fourFields.resize(16);
    std::vector<unsigned char> longer = MusicImage(1, 0, 0, 0, L"\\USB DISK\\b.mp3");
    longer.insert(longer.end(), 100, 0xAB);
    const std::vector<Case> cases = {
        {"missing", {}, MusicImage(0, 0, 1, 8, L"")},
        {"16 bytes", fourFields, MusicImage(2, 1, 2, 8, L"")},
        {"longer than a record", longer, MusicImage(1, 0, 0, 8, L"\\USB DISK\\b.mp3")},
    };
    const std::wstring path = PathOf(L"Music.cfg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileW(path.c_str());
        if (!c.stored.empty())
            WriteBytes(path, c.stored.data(), c.stored.size());
        ASSERT_TRUE(music::ResetStoredMusicVolume(path));
        EXPECT_EQ(ReadBytes(path), c.expected);
    }
}

TEST_F(MusicConfigTest, VolumeResetAfterTheFileWasDeletedKeepsNothingOfTheOldOne) {
    const std::wstring path = PathOf(L"Music.cfg");
    const std::vector<unsigned char> stored = MusicImage(4, 1, 2, 3, L"\\USB DISK\\old.mp3");
    WriteBytes(path, stored.data(), stored.size());
    ASSERT_TRUE(music::ResetStoredMusicVolume(path));

    ASSERT_TRUE(DeleteFileW(path.c_str())); // the factory reset
    ASSERT_TRUE(music::ResetStoredMusicVolume(path));
    EXPECT_EQ(ReadBytes(path), MusicImage(0, 0, 1, 8, L""));
}

} // namespace
