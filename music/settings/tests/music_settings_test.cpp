// The music program's settings over their files: what a start reads and
// applies, what each change writes, the defaults, and failed writes.
#include "settings/music_settings.h"

#include "settings_files_fixture.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using music::MusicConfig;
using music::MusicSettings;

// Records what the settings did to the program, in order.
class RecordingTarget : public music::MusicSettingsTarget {
  public:
    void SetButtonStates(int32_t shuffle, int32_t repeat, int32_t eq) override {
        calls.push_back("buttons shuffle " + std::to_string(shuffle) + " repeat " +
                        std::to_string(repeat) + " eq " + std::to_string(eq));
    }
    void ApplyVolume(int32_t volume) override {
        calls.push_back("volume " + std::to_string(volume));
    }
    void RebuildPlayOrder(bool shuffle) override {
        calls.push_back(shuffle ? "order shuffled" : "order in sequence");
    }
    void SendEq(int32_t eq) override { calls.push_back("eq " + std::to_string(eq)); }

    std::vector<std::string> calls;
};

class MusicSettingsTest : public SettingsFilesTest {
  protected:
    std::wstring ConfigPath() const { return PathOf(L"Music.cfg"); }
    std::wstring TimePath() const { return PathOf(L"MusicTime.cfg"); }
    MusicSettings Settings() const { return MusicSettings(ConfigPath(), TimePath()); }

    // "Music.cfg" holding eq, shuffle, repeat, volume and the last file,
    // cut to its first bytes when asked.
    void StoreConfig(int32_t eq, int32_t shuffle, int32_t repeat, int32_t volume,
                     const std::wstring& lastFile, size_t bytes = sizeof(MusicConfig)) {
        const std::vector<unsigned char> image =
            PlayerRecordImage(eq, shuffle, repeat, volume, lastFile);
        WriteBytes(ConfigPath(), image.data(), bytes);
    }
    void StorePosition(int32_t seconds) { WriteBytes(TimePath(), &seconds, sizeof(seconds)); }

    // A new start of the program: what it reads and applies.
    MusicSettings Restart() {
        MusicSettings settings = Settings();
        settings.Load(m_target);
        return settings;
    }

    RecordingTarget m_target;
};

const std::vector<std::string> kDefaultApply = {"buttons shuffle 0 repeat 1 eq 0", "volume 8",
                                                "order in sequence", "eq 0"};

TEST_F(MusicSettingsTest, FirstStartWithoutFilesAppliesTheDefaultsAndWritesNothing) {
    const MusicSettings settings = Restart();
    EXPECT_EQ(m_target.calls, kDefaultApply);
    EXPECT_EQ(settings.Config().szLastFile[0], L'\0');
    EXPECT_EQ(settings.LastPosition(), 0);
    EXPECT_FALSE(Exists(ConfigPath()));
    EXPECT_FALSE(Exists(TimePath()));
}

TEST_F(MusicSettingsTest, StartAppliesTheStoredValuesInOrder) {
    StoreConfig(3, 1, 2, 5, L"\\SDMMC DISK\\x.mp3");
    StorePosition(95);

    const MusicSettings settings = Restart();
    EXPECT_EQ(m_target.calls, (std::vector<std::string>{"buttons shuffle 1 repeat 2 eq 3",
                                                        "volume 5", "order shuffled", "eq 3"}));
    EXPECT_STREQ(settings.Config().szLastFile, L"\\SDMMC DISK\\x.mp3");
    EXPECT_EQ(settings.LastPosition(), 95);
}

TEST_F(MusicSettingsTest, A16ByteFileGivesTheFourSettingsAndNoSongToResume) {
    StoreConfig(4, 1, 0, 2, L"\\SDMMC DISK\\not stored.mp3", 16);

    const MusicSettings settings = Restart();
    EXPECT_EQ(settings.Config().nEq, 4);
    EXPECT_EQ(settings.Config().bShuffle, 1);
    EXPECT_EQ(settings.Config().nRepeat, 0);
    EXPECT_EQ(settings.Config().nVolume, 2);
    EXPECT_EQ(settings.Config().szLastFile[0], L'\0');
    EXPECT_EQ(ReadBytes(ConfigPath()).size(), 16u) << "the start writes nothing back";
}

TEST_F(MusicSettingsTest, DamagedValuesNeverReachTheButtons) {
    StoreConfig(12, -1, 7, 1000, std::wstring(260, L'z'));

    const MusicSettings settings = Restart();
    EXPECT_EQ(m_target.calls, kDefaultApply);
    EXPECT_EQ(settings.Config().szLastFile[0], L'\0');
}

TEST_F(MusicSettingsTest, EachChangeRewritesTheWholeFile) {
    MusicSettings settings = Settings();
    settings.Load(m_target);
    ASSERT_TRUE(settings.SetRepeat(2));
    ASSERT_TRUE(settings.SetShuffle(true));
    ASSERT_TRUE(settings.SetEq(4));
    ASSERT_TRUE(settings.SetVolume(9));
    ASSERT_TRUE(settings.SetLastFile(L"\\USB DISK\\Album\\Track 01.mp3"));
    EXPECT_EQ(ReadBytes(ConfigPath()).size(), 536u);

    m_target.calls.clear();
    const MusicSettings restarted = Restart();
    EXPECT_EQ(m_target.calls, (std::vector<std::string>{"buttons shuffle 1 repeat 2 eq 4",
                                                        "volume 9", "order shuffled", "eq 4"}));
    EXPECT_STREQ(restarted.Config().szLastFile, L"\\USB DISK\\Album\\Track 01.mp3");
}

TEST_F(MusicSettingsTest, ASongPlayedThenClosedResumesAtTheLastReportedPosition) {
    MusicSettings settings = Restart();
    ASSERT_TRUE(settings.SetLastFile(L"\\SDMMC DISK\\a.mp3"));
    ASSERT_TRUE(settings.SavePosition(1));
    ASSERT_TRUE(settings.SavePosition(2));

    const MusicSettings restarted = Restart();
    EXPECT_STREQ(restarted.Config().szLastFile, L"\\SDMMC DISK\\a.mp3");
    EXPECT_EQ(restarted.LastPosition(), 2);
}

TEST_F(MusicSettingsTest, StopAtEndLeavesNoSongAndPositionZero) {
    MusicSettings settings = Restart();
    ASSERT_TRUE(settings.SetLastFile(L"\\SDMMC DISK\\a.mp3"));
    ASSERT_TRUE(settings.SavePosition(40));
    ASSERT_TRUE(settings.ClearLastFile());
    ASSERT_TRUE(settings.SavePosition(0));

    const MusicSettings restarted = Restart();
    EXPECT_EQ(restarted.Config().szLastFile[0], L'\0');
    EXPECT_EQ(restarted.LastPosition(), 0);
}

TEST_F(MusicSettingsTest, APathTooLongForTheFieldIsNotStored) {
    MusicSettings settings = Restart();
    ASSERT_TRUE(settings.SetLastFile(L"\\SDMMC DISK\\a.mp3"));
    const std::wstring longPath = L"\\SDMMC DISK\\" + std::wstring(600, L'n') + L".mp3";
    ASSERT_TRUE(settings.SetLastFile(longPath));
    EXPECT_EQ(settings.Config().szLastFile[0], L'\0') << "neither the old song nor a cut path";
    EXPECT_EQ(ReadBytes(ConfigPath()).size(), 536u);
}

TEST_F(MusicSettingsTest, SoundResetChangesTheVolumeButNotTheFile) {
    StoreConfig(0, 0, 1, 3, L"");
    MusicSettings settings = Restart();
    settings.ResetVolumeInMemory();
    EXPECT_EQ(settings.Config().nVolume, 8);
    EXPECT_EQ(Int32At(ReadBytes(ConfigPath()), 12), 3);
}

TEST_F(MusicSettingsTest, DefaultsAreAppliedAndBothFilesWritten) {
    StoreConfig(2, 1, 0, 1, L"\\SDMMC DISK\\a.mp3");
    StorePosition(77);
    MusicSettings settings = Restart();

    m_target.calls.clear();
    ASSERT_TRUE(settings.RestoreDefaults(m_target));
    EXPECT_EQ(m_target.calls, kDefaultApply);
    const MusicConfig defaults;
    const std::vector<unsigned char> bytes = ReadBytes(ConfigPath());
    ASSERT_EQ(bytes.size(), sizeof(defaults));
    EXPECT_EQ(std::memcmp(bytes.data(), &defaults, sizeof(defaults)), 0);
    EXPECT_EQ(ReadBytes(TimePath()), (std::vector<unsigned char>{0, 0, 0, 0}));
}

TEST_F(MusicSettingsTest, AFailedWriteIsReportedAndTheValueKept) {
    MusicSettings settings(PathOf(L"absent\\Music.cfg"), PathOf(L"absent\\MusicTime.cfg"));
    settings.Load(m_target);
    EXPECT_FALSE(settings.SetVolume(4));
    EXPECT_EQ(settings.Config().nVolume, 4);
    EXPECT_FALSE(settings.SavePosition(12));
    EXPECT_EQ(settings.LastPosition(), 12);
    EXPECT_FALSE(settings.RestoreDefaults(m_target));
}

} // namespace
