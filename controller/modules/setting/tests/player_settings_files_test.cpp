// The sound reset with the players' own files on disk: the module's 131
// through the storage library, on a folder of the test's own.
#include "setting_world.h"

#include "common/dmb_config.h"
#include "common/message_codes.h"
#include "common/movie_config.h"
#include "common/music_config.h"

#include "testing/files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace setting {
namespace {

using setting_test::SettingWorld;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;
using W = PeerWindow;
using Bytes = std::vector<uint8_t>;

template <typename Record> Bytes ImageOf(const Record& record) {
    Bytes bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

class PlayerSettingsFilesTest : public ::testing::Test {
  protected:
    PlayerSettingsFilesTest()
        : m_files(StoredPlayerSettingsFiles::Paths{m_folder.File(L"Music.cfg"),
                                                   m_folder.File(L"Movie.cfg"),
                                                   m_folder.File(L"DMB.cfg")}) {}

    // The settings module over the recorders, with these files.
    void ResetSound(SettingWorld& w) {
        SettingServices services = w.Services();
        SettingController setting(w.record, w.global,
                                  {services.windows, services.messages, services.frame,
                                   services.board, services.store, services.clock, services.storage,
                                   m_files, services.files, services.mediaVolume,
                                   services.speedVolume});
        setting.OnCode(ipc::gui_to_controller::SET_GUI_RESET_SOUND, 0);
    }

    std::wstring Path(const wchar_t* name) const { return m_folder.File(name); }

    test_support::TempFolder m_folder{L"setting_player_files"};
    StoredPlayerSettingsFiles m_files;
};

TEST_F(PlayerSettingsFilesTest, MusicVolume3BecomesVolume8AndNothingElseChanges) {
    music::MusicConfig stored;
    stored.nEq = 3;
    stored.bShuffle = 1;
    stored.nRepeat = 2;
    stored.nVolume = 3;
    const wchar_t song[] = L"\\SDMMC DISK\\Songs\\a.mp3";
    std::memcpy(stored.szLastFile, song, sizeof song);
    const Bytes before = ImageOf(stored);
    ASSERT_TRUE(WriteFileBytes(Path(L"Music.cfg"), before));

    SettingWorld w;
    ResetSound(w);

    const Bytes after = ReadFileBytes(Path(L"Music.cfg"));
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        if (i < 12 || i >= 16) {
            EXPECT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    int32_t volume = 0;
    std::memcpy(&volume, after.data() + 12, sizeof volume);
    EXPECT_EQ(volume, 8);
}

TEST_F(PlayerSettingsFilesTest, MissingFilesBecomeTheDefaultsWithVolume8) {
    SettingWorld w;
    ResetSound(w);

    EXPECT_EQ(ReadFileBytes(Path(L"Music.cfg")), ImageOf(music::MusicConfig{}));
    EXPECT_EQ(ReadFileBytes(Path(L"Movie.cfg")), ImageOf(movie::MovieConfig{}));
    EXPECT_EQ(ReadFileBytes(Path(L"DMB.cfg")), ImageOf(dmb::DmbConfigInfo{}));
}

TEST_F(PlayerSettingsFilesTest, DmbFileKeepsItsModeAndPositions) {
    dmb::DmbConfigInfo stored;
    stored.nVolume = 2;
    stored.nPlayMode = dmb::kDmbPlayModeDab;
    stored.nPlayDMBIndex = 4;
    stored.nPlayDABIndex = 7;
    ASSERT_TRUE(WriteFileBytes(Path(L"DMB.cfg"), ImageOf(stored)));

    SettingWorld w;
    ResetSound(w);

    dmb::DmbConfigInfo expected = stored;
    expected.nVolume = 8;
    EXPECT_EQ(ReadFileBytes(Path(L"DMB.cfg")), ImageOf(expected));
}

TEST_F(PlayerSettingsFilesTest, RunningPlayersAreToldAndTheirFilesLeftAlone) {
    movie::MovieConfig stored;
    stored.nVolume = 1;
    const Bytes before = ImageOf(stored);
    ASSERT_TRUE(WriteFileBytes(Path(L"Movie.cfg"), before));
    ASSERT_TRUE(WriteFileBytes(Path(L"Music.cfg"), before));

    SettingWorld w;
    w.Running({W::kMovie, W::kMusic});
    ResetSound(w);

    EXPECT_EQ(w.ops.Count("post MOVIE 238 0"), 1);
    EXPECT_EQ(w.ops.Count("post MUSIC 238 0"), 1);
    EXPECT_EQ(ReadFileBytes(Path(L"Movie.cfg")), before);
    EXPECT_EQ(ReadFileBytes(Path(L"Music.cfg")), before);
    EXPECT_EQ(ReadFileBytes(Path(L"DMB.cfg")), ImageOf(dmb::DmbConfigInfo{}))
        << "the DMB program does not run";
}

} // namespace
} // namespace setting
