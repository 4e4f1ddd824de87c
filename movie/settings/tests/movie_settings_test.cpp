// The movie program's settings over their files: what a start reads and
// applies, what each change writes, the option reset and the defaults.
#include "settings/movie_settings.h"

#include "settings_files_fixture.h"

#include <cstring>
#include <string>

namespace {

using movie::MovieConfig;
using movie::MovieSettings;

// Records what the settings did to the program, in order.
class RecordingTarget : public movie::MovieSettingsTarget {
  public:
    void SetOptionFrames(int32_t repeat, int32_t subtitle, int32_t resumeLast,
                         bool redraw) override {
        calls.push_back("frames repeat " + std::to_string(repeat) + " subtitle " +
                        std::to_string(subtitle) + " resume " + std::to_string(resumeLast) +
                        (redraw ? " redrawn" : ""));
    }
    void ApplyVolume(int32_t volume) override {
        calls.push_back("volume " + std::to_string(volume));
    }
    void SendSubtitle(bool shown) override { calls.push_back(shown ? "subtitle 1" : "subtitle 0"); }

    std::vector<std::string> calls;
};

class MovieSettingsTest : public SettingsFilesTest {
  protected:
    std::wstring ConfigPath() const { return PathOf(L"Movie.cfg"); }
    std::wstring TimePath() const { return PathOf(L"MovieTime.cfg"); }

    // A new start of the program: what it reads and applies.
    MovieSettings Restart() {
        MovieSettings settings(ConfigPath(), TimePath());
        settings.Load(m_target);
        return settings;
    }

    RecordingTarget m_target;
};

TEST_F(MovieSettingsTest, FirstStartWithoutFilesAppliesTheDefaultsAndWritesNothing) {
    const MovieSettings settings = Restart();
    EXPECT_EQ(m_target.calls,
              (std::vector<std::string>{"frames repeat 0 subtitle 1 resume 1", "volume 8"}));
    EXPECT_EQ(settings.Config().szLastFile[0], L'\0');
    EXPECT_EQ(settings.LastPosition(), 0);
    EXPECT_FALSE(Exists(ConfigPath()));
    EXPECT_FALSE(Exists(TimePath()));
}

TEST_F(MovieSettingsTest, ChangesSurviveARestart) {
    MovieSettings settings = Restart();
    ASSERT_TRUE(settings.SetRepeat(2));
    ASSERT_TRUE(settings.SetSubtitle(false));
    ASSERT_TRUE(settings.SetResumeLast(false));
    ASSERT_TRUE(settings.SetVolume(10));
    ASSERT_TRUE(settings.SetLastFile(L"\\SDMMC DISK\\Movies\\a.mkv"));
    ASSERT_TRUE(settings.SavePosition(3600));
    EXPECT_EQ(ReadBytes(ConfigPath()).size(), 536u);

    m_target.calls.clear();
    const MovieSettings restarted = Restart();
    EXPECT_EQ(m_target.calls,
              (std::vector<std::string>{"frames repeat 2 subtitle 0 resume 0", "volume 10"}));
    EXPECT_STREQ(restarted.Config().szLastFile, L"\\SDMMC DISK\\Movies\\a.mkv");
    EXPECT_EQ(restarted.LastPosition(), 3600);
}

TEST_F(MovieSettingsTest, AShortFileFillsOnlyWhatItHolds) {
    MovieConfig stored;
    stored.nRepeat = 1;
    stored.bSubtitle = 0;
    WriteBytes(ConfigPath(), &stored, 8);
    const MovieSettings settings = Restart();
    EXPECT_EQ(m_target.calls,
              (std::vector<std::string>{"frames repeat 1 subtitle 0 resume 1", "volume 8"}));
}

TEST_F(MovieSettingsTest, StopAtEndLeavesNoMovieAndPositionZero) {
    MovieSettings settings = Restart();
    ASSERT_TRUE(settings.SetLastFile(L"\\USB DISK\\b.avi"));
    ASSERT_TRUE(settings.SavePosition(50));
    ASSERT_TRUE(settings.ClearLastFile());
    ASSERT_TRUE(settings.SavePosition(0));

    const MovieSettings restarted = Restart();
    EXPECT_EQ(restarted.Config().szLastFile[0], L'\0');
    EXPECT_EQ(ReadBytes(TimePath()), (std::vector<unsigned char>{0, 0, 0, 0}));
}

TEST_F(MovieSettingsTest, OptionResetKeepsTheVolumeAndTheLastMovie) {
    MovieSettings settings = Restart();
    ASSERT_TRUE(settings.SetRepeat(1));
    ASSERT_TRUE(settings.SetSubtitle(false));
    ASSERT_TRUE(settings.SetResumeLast(false));
    ASSERT_TRUE(settings.SetVolume(4));
    ASSERT_TRUE(settings.SetLastFile(L"\\USB DISK\\c.wmv"));

    m_target.calls.clear();
    ASSERT_TRUE(settings.ResetOptions(m_target));
    EXPECT_EQ(m_target.calls, (std::vector<std::string>{
                                  "frames repeat 0 subtitle 1 resume 1 redrawn", "subtitle 1"}));
    EXPECT_EQ(ReadBytes(ConfigPath()),
              SettingsFilesTest::PlayerRecordImage(0, 1, 1, 4, L"\\USB DISK\\c.wmv"));
}

TEST_F(MovieSettingsTest, DefaultsAreAppliedAndBothFilesWritten) {
    MovieSettings settings = Restart();
    ASSERT_TRUE(settings.SetVolume(2));
    ASSERT_TRUE(settings.SetLastFile(L"\\USB DISK\\c.wmv"));
    ASSERT_TRUE(settings.SavePosition(9));

    m_target.calls.clear();
    ASSERT_TRUE(settings.RestoreDefaults(m_target));
    EXPECT_EQ(m_target.calls,
              (std::vector<std::string>{"frames repeat 0 subtitle 1 resume 1 redrawn", "volume 8",
                                        "subtitle 1"}));
    EXPECT_EQ(ReadBytes(ConfigPath()), SettingsFilesTest::PlayerRecordImage(0, 1, 1, 8, L""));
    EXPECT_EQ(ReadBytes(TimePath()), (std::vector<unsigned char>{0, 0, 0, 0}));

    MovieSettings unwritable(PathOf(L"absent\\Movie.cfg"), PathOf(L"absent\\MovieTime.cfg"));
    EXPECT_FALSE(unwritable.RestoreDefaults(m_target)) << "a failed write is reported";
}

} // namespace
