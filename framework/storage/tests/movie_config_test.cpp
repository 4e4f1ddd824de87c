// "Movie.cfg" as bytes: its layout and defaults, the range rules applied
// on reading, and the volume reset the controller does for the program.
#include "storage/player_config_files.h"

#include "settings_files_fixture.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using movie::MovieConfig;

// The image of a movie record: repeat, subtitle, resume, volume, last file.
std::vector<unsigned char> MovieImage(int32_t repeat, int32_t subtitle, int32_t resume,
                                      int32_t volume, const std::wstring& lastFile) {
    return SettingsFilesTest::PlayerRecordImage(repeat, subtitle, resume, volume, lastFile);
}

using MovieConfigTest = SettingsFilesTest;

TEST_F(MovieConfigTest, WritesTheRecordByteForByte) {
    const std::wstring path = PathOf(L"Movie.cfg");
    ASSERT_TRUE(storage::WriteRecord(path, MovieConfig()));
    EXPECT_EQ(ReadBytes(path), MovieImage(0, 1, 1, 8, L"")) << "defaults";

    MovieConfig config;
    config.nRepeat = 2;
    config.bSubtitle = 0;
    config.bResumeLast = 0;
    config.nVolume = 6;
    ASSERT_TRUE(player_settings::StoreLastFile(config.szLastFile, L"\\USB DISK\\Film.avi"));
    ASSERT_TRUE(storage::WriteRecord(path, config));
    EXPECT_EQ(ReadBytes(path), MovieImage(2, 0, 0, 6, L"\\USB DISK\\Film.avi"));

    MovieConfig back;
    EXPECT_EQ(storage::ReadRecord(path, back), storage::RecordFileRead::Whole);
    EXPECT_EQ(std::memcmp(&back, &config, sizeof(config)), 0);
}

TEST(MovieConfigValidation, EachFieldOutOfRangeFallsBackToItsDefaultAlone) {
    struct Case {
        const char* name;
        int32_t MovieConfig::*field;
        int32_t value;
        int32_t expected;
    };
    const Case cases[] = {
        {"repeat movie", &MovieConfig::nRepeat, 2, 2},
        {"repeat 3", &MovieConfig::nRepeat, 3, 0},
        {"repeat negative", &MovieConfig::nRepeat, -1, 0},
        {"subtitles off", &MovieConfig::bSubtitle, 0, 0},
        {"subtitles 2", &MovieConfig::bSubtitle, 2, 1},
        {"resume off", &MovieConfig::bResumeLast, 0, 0},
        {"resume negative", &MovieConfig::bResumeLast, -1, 1},
        {"volume 0", &MovieConfig::nVolume, 0, 0},
        {"volume 10", &MovieConfig::nVolume, 10, 10},
        {"volume 11", &MovieConfig::nVolume, 11, 8},
        {"volume negative", &MovieConfig::nVolume, -3, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The other fields hold valid values that differ from the defaults.
        MovieConfig config;
        config.nRepeat = 1;
        config.bSubtitle = 0;
        config.bResumeLast = 0;
        config.nVolume = 3;
        MovieConfig expected = config;
        config.*c.field = c.value;
        expected.*c.field = c.expected;
        EXPECT_EQ(movie::ValidateMovieConfig(config), c.value == c.expected);
        EXPECT_EQ(std::memcmp(&config, &expected, sizeof(config)), 0);
    }

    MovieConfig unterminated;
    std::fill(std::begin(unterminated.szLastFile), std::end(unterminated.szLastFile), L'a');
    EXPECT_FALSE(movie::ValidateMovieConfig(unterminated));
    EXPECT_EQ(unterminated.szLastFile[0], L'\0') << "a path without terminator is dropped";
}

TEST_F(MovieConfigTest, VolumeResetChangesOnlyTheVolume) {
    const std::wstring path = PathOf(L"Movie.cfg");
    const std::vector<unsigned char> stored = MovieImage(2, 0, 1, 3, L"\\SDMMC DISK\\m.mp4");
    WriteBytes(path, stored.data(), stored.size());
    ASSERT_TRUE(movie::ResetStoredMovieVolume(path));
    std::vector<unsigned char> expected = stored;
    expected[12] = 8;
    EXPECT_EQ(ReadBytes(path), expected) << "bytes 12 to 15 alone change";

    ASSERT_TRUE(DeleteFileW(path.c_str()));
    ASSERT_TRUE(movie::ResetStoredMovieVolume(path));
    EXPECT_EQ(ReadBytes(path), MovieImage(0, 1, 1, 8, L"")) << "a missing file gets the defaults";
}

} // namespace
