// The movie screen in the running unit with the sample SD card: tapping
// Video on the main menu starts the movie program, which lists the
// storages; tapping through the folders to a clip plays it through the
// controller and the engine, whose decoded frames show through the video
// area's key colour with the time bar running and the subtitles at their
// times. Pause, a seek by the time bar, full screen and back, and deleting
// a copy of the clip made for the test follow; after a restart of the unit
// the last movie resumes at its position, and its play is held while the
// car reverses.
#include "unit_run.h"

#include "main_menu_buttons.h"

#include "config/reset_groups.h"

#include "common/movie_config.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/pixels.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using system_test::SaveScreen;
using test_support::WaitFor;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kSwitchLimitMs = 15000;

const wchar_t kDebugLog[] = L"D:\\TEMP\\movie_system_test.log";
const wchar_t kEngineLog[] = L"D:\\TEMP\\movie_system_test_engine.log";
const wchar_t kBoardTool[] = L"D:\\ResidentFlash\\System\\BoardTool.exe";
const wchar_t kClips[] = L"\\SDMMC DISK\\Movie\\Clips\\";
const wchar_t kCopy[] = L"Countdown copy";

// The movie screen's places: the video area, the band of the subtitle's
// last line and the one above it (for a second line), the time bar, the
// list's rows and the buttons.
constexpr RECT kVideoArea = {94, 73, 464, 333};
constexpr POINT kVideoCorner = {110, 90};
constexpr RECT kDigitArea = {200, 120, 360, 280};
constexpr RECT kSubtitleLine = {100, 300, 457, 320};
constexpr RECT kSubtitleLineAbove = {100, 282, 457, 299};
constexpr RECT kFullScreenSubtitle = {10, 400, 790, 428};
constexpr POINT kOutsideVideo = {40, 40};
// Where the digit of the normal view's picture would be, were that picture
// kept in the corner of the full screen's.
constexpr RECT kSmallDigitInFullScreen = {120, 50, 240, 210};
constexpr int kBarLeft = 94, kBarWidth = 369, kBarY = 351;
// The ends of the boxes of the elapsed time (94-184) and of the total
// (373-463), below the bar: where the elapsed time's last digit and the
// total's first are drawn.
constexpr RECT kElapsedLastDigit = {166, 364, 184, 386};
constexpr RECT kTotalFirstDigit = {373, 364, 391, 386};
constexpr int kRowX = 600, kFirstRowY = 108, kRowPitch = 46;
constexpr RECT kSecondRowText = {524, 142, 679, 166};
constexpr POINT kPlayPause = {150, 440};
constexpr POINT kDelete = {450, 440};
constexpr POINT kYes = {320, 320};
constexpr POINT kPopupCard = {400, 200};
constexpr POINT kClose = {762, 20};
// The clip is six seconds long on the time bar.
constexpr int kClipSeconds = 6;

// The normal view's frame around the video area.
constexpr COLORREF kScreenBackground = RGB(26, 36, 47);

bool IsWhite(COLORREF c) {
    return GetRValue(c) > 0xE0 && GetGValue(c) > 0xE0 && GetBValue(c) > 0xE0;
}
bool IsLight(COLORREF c) {
    return GetRValue(c) > 0xD0 && GetGValue(c) > 0xD0 && GetBValue(c) > 0xD0;
}
bool IsDark(COLORREF c) {
    return GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40;
}
// The time bar's fill.
bool IsBarFill(COLORREF c) {
    return GetBValue(c) > 0xC0 && GetGValue(c) > 0xA0 && GetRValue(c) < 0x80;
}
// What the video area shows without a picture: the key colour, or black
// with nothing playing.
bool IsNoPicture(COLORREF c) {
    return c == RGB(8, 0, 8) || c == RGB(0, 0, 0);
}

size_t WhitePixels(const RECT& area) {
    return test_support::CountScreenPixels(area, IsWhite);
}

// How far the time bar is filled, in pixels.
int BarFill() {
    return static_cast<int>(test_support::CountScreenPixels(
        {kBarLeft, kBarY, kBarLeft + kBarWidth, kBarY + 1}, IsBarFill));
}

// The countdown's picture: its coloured ground (no key colour, not black)
// with a white digit in the middle.
bool ShowsTheCountdown() {
    return !IsNoPicture(test_support::ScreenPixel(kVideoCorner)) && WhitePixels(kDigitArea) > 400;
}

int32_t StoredPosition() {
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(storage::kMovieTimeFile);
    int32_t seconds = -1;
    if (bytes.size() == sizeof seconds)
        std::memcpy(&seconds, bytes.data(), sizeof seconds);
    return seconds;
}

std::wstring StoredLastFile() {
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(storage::kMovieFile);
    movie::MovieConfig config;
    if (bytes.size() != sizeof config)
        return L"(no Movie.cfg)";
    std::memcpy(&config, bytes.data(), sizeof config);
    config.szLastFile[player_settings::kLastFileUnits - 1] = 0;
    return config.szLastFile;
}

class MovieSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        system_test::EmptyDataStorage();
        // The factory settings (the parking guide lines for reversing on)
        // without the driving warning, so the video comes at once.
        ipc::SettingsRecord record;
        controller::ApplyResetGroups(record, controller::kResetAll);
        record.bWarnScreen = 0;
        ASSERT_TRUE(test_support::WriteFileBytes(storage::kConfigFile, &record, sizeof record));
        // The clip the test deletes, with its subtitles, beside the sample.
        for (const wchar_t* extension : {L".avi", L".srt"})
            ASSERT_TRUE(CopyFileW((std::wstring(kClips) + L"Countdown" + extension).c_str(),
                                  (std::wstring(kClips) + kCopy + extension).c_str(), FALSE));
        DeleteFileW(kEngineLog);
        SetEnvironmentVariableW(L"CIPLSIM_LOG", kEngineLog);
        BootToMainMenu();
    }

    void TearDown() override {
        EXPECT_TRUE(m_unit.End());
        SetEnvironmentVariableW(L"CIPLSIM_LOG", nullptr);
        for (const wchar_t* extension : {L".avi", L".srt"})
            DeleteFileW((std::wstring(kClips) + kCopy + extension).c_str());
        system_test::EmptyDataStorage();
    }

    void BootToMainMenu() {
        m_menu = system_test::StartToMainMenu(m_unit, kBootLimitMs);
        ASSERT_NE(m_menu, nullptr) << m_unit.DebugLog();
    }

    // Video on the main menu; the movie program's screen window once its
    // frame is in front.
    void OpenVideo() {
        const MainMenuButton& video = kMainMenuButtons[2];
        ASSERT_TRUE(system_test::Tap(m_menu, video.x + 10, video.y + 10));
        m_frame = test_support::WaitForWindow(title::MOVIE, kSwitchLimitMs);
        ASSERT_NE(m_frame, nullptr) << m_unit.DebugLog();
        ASSERT_TRUE(WaitFor([&] {
            return (m_view = FindWindowExW(m_frame, nullptr, nullptr, L"ViewWindow")) != nullptr;
        }));
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == m_frame; }, kSwitchLimitMs));
    }

    void TapAt(POINT at) { ASSERT_TRUE(system_test::Tap(m_view, at.x, at.y)); }
    void TapRow(int row) { TapAt({kRowX, kFirstRowY + row * kRowPitch}); }
    // A tap on the time bar in the middle of the second it stands for.
    void SeekTo(int seconds) {
        TapAt({kBarLeft + kBarWidth * (2 * seconds + 1) / (2 * kClipSeconds), kBarY});
    }

    bool LogHas(const std::string& text) const {
        return m_unit.DebugLog().find(text) != std::string::npos;
    }
    // The engine's lines from `from` on.
    std::string EngineLog(size_t from = 0) const {
        const std::string log = test_support::ReadFileText(kEngineLog);
        return from < log.size() ? log.substr(from) : std::string();
    }
    bool EngineDid(const std::string& line, size_t from = 0) const {
        return EngineLog(from).find(line) != std::string::npos;
    }
    // The board's tool with these arguments, as a person at the unit runs
    // it; true when it did its work.
    bool Board(const wchar_t* arguments) {
        test_support::StartedProcess tool(kBoardTool, arguments);
        return tool.Started() && tool.WaitForExit(kSwitchLimitMs) && tool.ExitCode() == 0;
    }
    size_t EngineLogSize() const { return test_support::ReadFileText(kEngineLog).size(); }
    // The engine was told to pause after it was last told to play.
    bool EnginePaused() const {
        const std::string log = EngineLog();
        const size_t pause = log.rfind("\npause\n");
        return pause != std::string::npos && pause > log.rfind("\nplay\n");
    }

    system_test::UnitRun m_unit{kDebugLog};
    HWND m_menu = nullptr;
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
};

TEST_F(MovieSystemTest, FromTheMainMenuAClipPlaysIsDeletedAndTheLastMovieResumes) {
    OpenVideo();
    ASSERT_TRUE(WaitFor([&] { return LogHas("ListLoadFile"); }, kSwitchLimitMs))
        << m_unit.DebugLog();
    // The storage roots, the SD card's video folder, its clips: the copy
    // sorts first.
    TapRow(0);
    ASSERT_TRUE(WaitFor([&] { return LogHas("Add Folder: \\SDMMC DISK\\Movie"); }));
    TapRow(0);
    ASSERT_TRUE(WaitFor([&] { return LogHas("Add Folder: \\SDMMC DISK\\Movie\\Clips"); }));
    TapRow(0);
    ASSERT_TRUE(
        WaitFor([&] { return LogHas("Add Item: \\SDMMC DISK\\Movie\\Clips\\Countdown.avi"); }));
    ASSERT_TRUE(WaitFor([] {
        return test_support::CountScreenPixels(kSecondRowText, IsDark) > 50;
    })) << "both clips are listed; the screen is in "
        << SaveScreen("movie_system_clips");
    // The folder's listing, as drawn, is what a paint of the whole window
    // shows.
    EXPECT_EQ(test_support::PixelsARepaintChanges(m_view, {524, kFirstRowY - 20, 679, 300}), 0u);

    // The copy plays: decoded frames in the video area that change, the
    // time bar running and the first subtitle in its time.
    TapRow(0);
    ASSERT_TRUE(WaitFor(
        [&] { return EngineDid("open file \"\\SDMMC DISK\\Movie\\Clips\\Countdown copy.avi\""); },
        kSwitchLimitMs))
        << m_unit.DebugLog();
    ASSERT_TRUE(WaitFor(ShowsTheCountdown, kSwitchLimitMs))
        << "the clip's frames show; the screen is in " << SaveScreen("movie_system_no_video");
    EXPECT_TRUE(WaitFor([] { return WhitePixels(kSubtitleLine) > 40; }, kSwitchLimitMs))
        << "the first subtitle shows; the screen is in " << SaveScreen("movie_system_no_subtitle");
    EXPECT_LE(StoredPosition(), 2) << "it is shown from 0.5 s to 2 s";
    const COLORREF first = test_support::ScreenPixel(kVideoCorner);
    const int fill = BarFill();
    EXPECT_TRUE(WaitFor([&] { return test_support::ScreenPixel(kVideoCorner) != first; }))
        << "the frames change";
    EXPECT_TRUE(WaitFor([&] { return BarFill() > fill; })) << "the time bar runs";
    // "00:00:0x" and "00:00:06" are drawn whole: the elapsed time's last
    // digit and the total's first are on the screen.
    EXPECT_GT(test_support::CountScreenPixels(kElapsedLastDigit, IsDark), 10u);
    EXPECT_GT(test_support::CountScreenPixels(kTotalFirstDigit, IsDark), 10u);
    SaveScreen("movie_system_playing");

    // Pause: the position and the picture stand still.
    TapAt(kPlayPause);
    ASSERT_TRUE(WaitFor([&] { return EnginePaused(); })) << EngineLog();
    test_support::PumpFor(300);
    const int32_t pausedAt = StoredPosition();
    const COLORREF pausedPicture = test_support::ScreenPixel(kVideoCorner);
    test_support::PumpFor(1500);
    EXPECT_EQ(StoredPosition(), pausedAt);
    EXPECT_EQ(test_support::ScreenPixel(kVideoCorner), pausedPicture);

    // A tap on the time bar at 3 s, then play on: the second subtitle, of
    // two lines, is there.
    SeekTo(3);
    EXPECT_TRUE(WaitFor([] { return StoredPosition() == 3; })) << EngineLog();
    TapAt(kPlayPause);
    EXPECT_TRUE(WaitFor([] { return WhitePixels(kSubtitleLineAbove) > 40; }, kSwitchLimitMs))
        << "the second subtitle's first line shows; the screen is in "
        << SaveScreen("movie_system_no_second_subtitle");
    TapAt(kPlayPause);
    ASSERT_TRUE(WaitFor([&] { return EnginePaused(); })) << EngineLog();

    // Full screen and back on taps of the video.
    TapAt({200, 150});
    EXPECT_TRUE(WaitFor([] {
        const COLORREF c = test_support::ScreenPixel(kOutsideVideo);
        return c != kScreenBackground && !IsNoPicture(c);
    })) << "the video fills the screen; the screen is in "
        << SaveScreen("movie_system_full");
    EXPECT_TRUE(WaitFor([] { return WhitePixels(kFullScreenSubtitle) > 40; }))
        << "the full screen's subtitle";
    EXPECT_EQ(WhitePixels(kSmallDigitInFullScreen), 0u)
        << "the picture is drawn whole at its new size, not kept in the corner at its old";
    SaveScreen("movie_system_full_screen");
    TapAt({200, 150});
    EXPECT_TRUE(WaitFor([] {
        return test_support::ScreenPixel(kOutsideVideo) == kScreenBackground;
    })) << "back to the normal view; the screen is in "
        << SaveScreen("movie_system_not_back");
    EXPECT_TRUE(ShowsTheCountdown());

    // Delete: the copy's source is closed, the file is gone from the card
    // and from the list, and the clip after it plays.
    TapAt(kDelete);
    ASSERT_TRUE(WaitFor([] { return IsLight(test_support::ScreenPixel(kPopupCard)); }))
        << "the delete popup; the screen is in " << SaveScreen("movie_system_no_popup");
    SaveScreen("movie_system_delete_popup");
    TapAt(kYes);
    const std::wstring copy = std::wstring(kClips) + kCopy + L".avi";
    EXPECT_TRUE(WaitFor([&] { return !test_support::FileExists(copy); }, kSwitchLimitMs))
        << m_unit.DebugLog();
    EXPECT_TRUE(WaitFor(
        [&] { return EngineDid("open file \"\\SDMMC DISK\\Movie\\Clips\\Countdown.avi\""); },
        kSwitchLimitMs));
    EXPECT_TRUE(WaitFor([] {
        return test_support::CountScreenPixels(kSecondRowText, IsDark) == 0;
    })) << "one clip is left in the list; the screen is in "
        << SaveScreen("movie_system_deleted");
    EXPECT_TRUE(test_support::FileExists(std::wstring(kClips) + L"Countdown.avi"));

    // Two seconds in, paused, the program is closed by its close key: the
    // clip and its position are kept.
    ASSERT_TRUE(WaitFor([] { return StoredPosition() >= 2; }, kSwitchLimitMs));
    TapAt(kPlayPause);
    ASSERT_TRUE(WaitFor([&] { return EnginePaused(); })) << EngineLog();
    test_support::PumpFor(300);
    const int32_t closedAt = StoredPosition();
    TapAt(kClose);
    ASSERT_TRUE(
        WaitFor([] { return FindWindowW(nullptr, title::MOVIE) == nullptr; }, kSwitchLimitMs))
        << m_unit.DebugLog();
    EXPECT_EQ(StoredPosition(), closedAt);
    EXPECT_EQ(StoredLastFile(), std::wstring(kClips) + L"Countdown.avi");

    // After a restart of the unit the movie resumes where it was.
    ASSERT_TRUE(m_unit.End());
    const size_t before = EngineLogSize();
    BootToMainMenu();
    OpenVideo();
    EXPECT_TRUE(WaitFor(
        [&] {
            return EngineDid("open file \"\\SDMMC DISK\\Movie\\Clips\\Countdown.avi\"", before);
        },
        kSwitchLimitMs))
        << m_unit.DebugLog();
    EXPECT_TRUE(WaitFor(
        [&] { return EngineDid("set position " + std::to_string(closedAt * 1000), before); },
        kSwitchLimitMs))
        << "the stored position is sought once the video shows\n"
        << EngineLog(before);
    EXPECT_TRUE(WaitFor(ShowsTheCountdown, kSwitchLimitMs));
    EXPECT_TRUE(WaitFor([&] { return BarFill() >= kBarWidth * closedAt / kClipSeconds - 2; }))
        << "the time bar goes on from there; the screen is in "
        << SaveScreen("movie_system_resumed");

    // Reversing with the movie paused: the camera plugged in, the reverse
    // gear in, and the parking guide lines come over the screen. The
    // remote's play key is held back meanwhile; with the reverse gear out
    // the guide lines go and the held play lets the movie go on.
    TapAt(kPlayPause);
    ASSERT_TRUE(WaitFor([&] { return EnginePaused(); })) << EngineLog(before);
    ASSERT_TRUE(Board(L"rearcam 1 plugged"));
    ASSERT_TRUE(Board(L"rearcam 1"));
    EXPECT_TRUE(WaitFor([] { return system_test::IsShown(title::REVGUIDE); }, kSwitchLimitMs))
        << m_unit.DebugLog();
    test_support::PumpFor(300);
    const int32_t heldAt = StoredPosition();
    ASSERT_TRUE(Board(L"key F16"));
    ASSERT_TRUE(WaitFor([&] { return LogHas("REMOTE_MESSAGE: VK_F16"); }));
    test_support::PumpFor(1500);
    EXPECT_TRUE(EnginePaused()) << "the play is held while reversing\n" << EngineLog(before);
    EXPECT_EQ(StoredPosition(), heldAt);
    ASSERT_TRUE(Board(L"rearcam 0"));
    EXPECT_TRUE(WaitFor([] { return !system_test::IsShown(title::REVGUIDE); }, kSwitchLimitMs));
    EXPECT_TRUE(WaitFor([&] { return !EnginePaused(); }, kSwitchLimitMs))
        << "the held play goes on\n"
        << EngineLog(before);
    EXPECT_TRUE(WaitFor([&] { return StoredPosition() > heldAt; }, kSwitchLimitMs));
}

} // namespace
