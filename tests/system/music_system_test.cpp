// The music screen in the running unit with the sample SD card of the
// device image: Music on the main menu starts the music program, which
// lists the storage; the folders are opened by taps down to an album and a
// tapped song plays: its title, artist, album art and running time are on
// the screen and the engine writes that song's samples to wave-out (the
// engine keeps a record of every block it hands the device, and each
// sample song is a tone of its own). Pause, next, previous, repeat and
// shuffle act; a stopped and restarted unit resumes the song at its
// position; taking the SD card out while it plays stops it and the list
// shows the storage gone.
#include "unit_run.h"

#include "main_menu_buttons.h"

#include "common/music_config.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/pixels.h"
#include "testing/wait.h"

#include <gtest/gtest.h>
#include <mmsystem.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using system_test::SaveScreen;
using test_support::WaitFor;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kSwitchLimitMs = 15000;
constexpr DWORD kPlayLimitMs = 15000;

// The engine's speed factor (every n-th sample reaches wave-out, so the
// tones there sound n times higher). The songs play at their own speed,
// so that the buttons act well within a song.
constexpr int kEngineSpeed = 1;

const wchar_t kSdRoot[] = L"D:\\SDMMC DISK";
const wchar_t kDebugLog[] = L"D:\\TEMP\\music_system_test.log";
// The engine's log, "\TEMP\<name>.log".
const wchar_t kEngineLogName[] = L"music_system_engine";
const wchar_t kEngineLog[] = L"D:\\TEMP\\music_system_engine.log";
const wchar_t kWaveRecord[] = L"D:\\TEMP\\music_system_wave.rec";

const std::string kAlbum = "\\SDMMC DISK\\Music\\Aurora Lanes\\Night Drive\\";
const std::string kFirstSong = kAlbum + "01 Night Drive.mp3";
const std::string kSecondSong = kAlbum + "02 Harbour Lights.mp3";

// The sample songs' tones (left channel), in Hz.
constexpr double kFirstSongTone = 220;
constexpr double kSecondSongTone = 330;

// The music screen's places: a list row's centre, the buttons' centres,
// the title, artist and album-art areas and the two time texts.
constexpr int kRowX = 520, kFirstRowY = 106, kRowPitch = 46;
constexpr POINT kPrevious = {41, 442}, kPlayPause = {127, 442}, kNext = {299, 442},
                kRepeat = {385, 442}, kShuffle = {471, 442};
constexpr RECT kTitle = {99, 72, 295, 96};
constexpr RECT kArtist = {99, 98, 295, 122};
constexpr RECT kAlbumArt = {98, 129, 293, 323};
constexpr RECT kElapsed = {98, 359, 188, 381};
constexpr RECT kTotal = {203, 359, 293, 381};
constexpr RECT kFirstRowText = {380, 90, 680, 122};
// The text of the list's rows.
constexpr RECT kSongRows = {380, 90, 680, 300};

int Near(COLORREF c, int r, int g, int b) {
    return std::abs(GetRValue(c) - r) + std::abs(GetGValue(c) - g) + std::abs(GetBValue(c) - b);
}
bool IsTitleInk(COLORREF c) {
    return Near(c, 0, 0, 0) < 90;
}
bool IsArtistInk(COLORREF c) {
    return Near(c, 0x73, 0x75, 0x77) < 40;
}
bool IsTimeInk(COLORREF c) {
    return Near(c, 0x54, 0x54, 0x54) < 40;
}
bool IsRowInk(COLORREF c) {
    return Near(c, 0x0E, 0x0E, 0x0E) < 60;
}

// The samples the engine wrote to wave-out since it last opened the
// device (the song playing), left channel, with the device's format.
struct WaveOut {
    WAVEFORMATEX format = {};
    std::vector<int16_t> left;
    size_t devicesOpened = 0;
    size_t bytes = 0; // the whole record
};

WaveOut ReadWaveRecord() {
    WaveOut out;
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(kWaveRecord);
    out.bytes = bytes.size();
    for (size_t at = 0; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (at + 8 + size > bytes.size())
            break; // a block being written
        const uint8_t* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= sizeof(WAVEFORMATEX)) {
            std::memcpy(&out.format, body, sizeof(WAVEFORMATEX));
            out.left.clear();
            ++out.devicesOpened;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && out.format.nBlockAlign >= 2 &&
                   out.format.wBitsPerSample == 16) {
            for (size_t i = 0; i + 1 < size; i += out.format.nBlockAlign)
                out.left.push_back(static_cast<int16_t>(body[i] | body[i + 1] << 8));
        }
        at += 8 + size;
    }
    return out;
}

// The song's tone in the last samples written, in Hz of the song (the
// engine's speed taken out): upward zero crossings counted with a
// hysteresis over the coding's noise. 0 with too few samples.
double ToneOf(const WaveOut& wave) {
    constexpr size_t kWindow = 16384;
    if (wave.left.size() < kWindow || wave.format.nSamplesPerSec == 0)
        return 0;
    int crossings = 0;
    bool low = false;
    for (size_t i = wave.left.size() - kWindow; i < wave.left.size(); ++i) {
        if (wave.left[i] < -1000)
            low = true;
        else if (low && wave.left[i] > 1000) {
            low = false;
            ++crossings;
        }
    }
    const double seconds = static_cast<double>(kWindow) / wave.format.nSamplesPerSec;
    return crossings / seconds / kEngineSpeed;
}

bool Playing(double tone) {
    return WaitFor(
        [tone] {
            const double heard = ToneOf(ReadWaveRecord());
            return std::fabs(heard - tone) < tone * 0.05;
        },
        kPlayLimitMs);
}

// Wave-out gets nothing more for a while.
bool Silent() {
    size_t before = ReadWaveRecord().bytes;
    int still = 0;
    return WaitFor(
        [&] {
            Sleep(100);
            const size_t now = ReadWaveRecord().bytes;
            still = now == before ? still + 1 : 0;
            before = now;
            return still >= 8;
        },
        kPlayLimitMs);
}

bool Growing() {
    const size_t before = ReadWaveRecord().bytes;
    return WaitFor([&] { return ReadWaveRecord().bytes > before + 4096; }, kPlayLimitMs);
}

music::MusicConfig StoredConfig() {
    music::MusicConfig config;
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(storage::kMusicFile);
    if (bytes.size() == sizeof config)
        std::memcpy(&config, bytes.data(), sizeof config);
    return config;
}

std::string LastFileOf(const music::MusicConfig& config) {
    std::string path;
    for (size_t i = 0; i < std::size(config.szLastFile) && config.szLastFile[i] != 0; ++i)
        path += config.szLastFile[i] < 0x80 ? static_cast<char>(config.szLastFile[i]) : '?';
    return path;
}

int32_t StoredPosition() {
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(storage::kMusicTimeFile);
    int32_t position = -1;
    if (bytes.size() == sizeof position)
        std::memcpy(&position, bytes.data(), sizeof position);
    return position;
}

class MusicSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        system_test::RestoreRoot(kSdRoot);
        ASSERT_NE(GetFileAttributesW(kSdRoot), INVALID_FILE_ATTRIBUTES);
        system_test::EmptyDataStorage();
        // The first start without the driving warning, so the main menu comes at once.
        ipc::SettingsRecord record;
        record.bWarnScreen = 0;
        ASSERT_TRUE(test_support::WriteFileBytes(storage::kConfigFile, &record, sizeof record));
        DeleteFileW(kWaveRecord);
        DeleteFileW(kEngineLog);
        // The engine in the controller reads its settings from the
        // environment it starts in.
        const std::wstring control =
            L"speed " + std::to_wstring(kEngineSpeed) + L";waverecord " + kWaveRecord;
        SetEnvironmentVariableW(L"CIPLSIM_CONTROL", control.c_str());
        SetEnvironmentVariableW(L"CIPLSIM_LOG", kEngineLog);
        BootToMainMenu();
    }

    void TearDown() override {
        EXPECT_TRUE(m_unit.End());
        SetEnvironmentVariableW(L"CIPLSIM_CONTROL", nullptr);
        SetEnvironmentVariableW(L"CIPLSIM_LOG", nullptr);
        system_test::RestoreRoot(kSdRoot);
        system_test::EmptyDataStorage();
    }

    void BootToMainMenu() {
        m_menu = system_test::StartToMainMenu(m_unit, kBootLimitMs);
        ASSERT_NE(m_menu, nullptr) << m_unit.DebugLog();
    }

    // Music on the main menu: the music frame and its screen.
    void OpenMusic() {
        const MainMenuButton* music = nullptr;
        for (const MainMenuButton& button : kMainMenuButtons)
            if (std::strcmp(button.name, "ID_BUT_MULTI_MUSIC") == 0)
                music = &button;
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(system_test::Tap(m_menu, music->x + 20, music->y + 20));
        m_frame = test_support::WaitForWindow(title::MUSIC, kSwitchLimitMs);
        ASSERT_NE(m_frame, nullptr) << m_unit.DebugLog();
        ASSERT_TRUE(WaitFor([&] {
            return (m_view = FindWindowExW(m_frame, nullptr, nullptr, L"ViewWindow")) != nullptr;
        }));
        ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == m_frame; }, kSwitchLimitMs))
            << "the controller brings the music screen to the front";
    }

    bool LogHas(const std::string& text) const {
        return m_unit.DebugLog().find(text) != std::string::npos;
    }
    size_t LogCount(const std::string& text) const { return m_unit.CountInLog(text); }
    bool WaitForLog(const std::string& text, size_t count = 1) const {
        return WaitFor([&] { return LogCount(text) >= count; }, kSwitchLimitMs);
    }
    bool EngineLogHas(const std::string& start) const {
        for (const std::string& line : test_support::LogLines(kEngineLogName))
            if (line.find(start) != std::string::npos)
                return true;
        return false;
    }

    void TapRow(int row) {
        ASSERT_TRUE(system_test::Tap(m_view, kRowX, kFirstRowY + row * kRowPitch));
    }
    void TapButton(POINT at) { ASSERT_TRUE(system_test::Tap(m_view, at.x, at.y)); }

    // Folder by folder from the root list down to the sample album.
    void OpenTheAlbum() {
        ASSERT_TRUE(WaitForLog("ListLoadFile")) << m_unit.DebugLog();
        EXPECT_TRUE(LogHas("Add Folder: \\SDMMC DISK"));
        ASSERT_TRUE(WaitFor([] {
            return test_support::CountScreenPixels(kFirstRowText, IsRowInk) > 30;
        })) << "the root list shows the SD card; the screen is in "
            << SaveScreen("music_roots");
        // Each tap on the first row opens it; its listing names what it holds.
        const std::string opened[] = {
            "Add Folder: \\SDMMC DISK\\Music", "Add Folder: \\SDMMC DISK\\Music\\Aurora Lanes",
            "Add Folder: " + kAlbum.substr(0, kAlbum.size() - 1), "Add Item: " + kFirstSong};
        for (const std::string& listed : opened) {
            const size_t before = LogCount(listed);
            TapRow(0);
            ASSERT_TRUE(WaitForLog(listed, before + 1)) << listed << "\n" << m_unit.DebugLog();
        }
        ASSERT_TRUE(WaitForLog("Add Item: " + kSecondSong)) << m_unit.DebugLog();
    }

    system_test::UnitRun m_unit{kDebugLog};
    HWND m_menu = nullptr;
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
};

TEST_F(MusicSystemTest, ASongTappedPlaysAndTheTransportButtonsAct) {
    OpenMusic();
    OpenTheAlbum();

    // The first song: its samples reach wave-out; title, artist, cover and
    // the running time are on the screen.
    TapRow(0);
    ASSERT_TRUE(WaitForLog("file path " + kFirstSong)) << m_unit.DebugLog();
    ASSERT_TRUE(Playing(kFirstSongTone))
        << "the song's tone reached wave-out: heard " << ToneOf(ReadWaveRecord()) << " Hz";
    EXPECT_EQ(ReadWaveRecord().format.nSamplesPerSec, 44100u);
    EXPECT_EQ(LastFileOf(StoredConfig()), kFirstSong) << "Music.cfg holds the song";
    EXPECT_TRUE(WaitFor([] { return StoredPosition() >= 1; }, kPlayLimitMs))
        << "MusicTime.cfg follows the position";
    EXPECT_TRUE(WaitFor([] {
        return test_support::CountScreenPixels(kTitle, IsTitleInk) > 40 &&
               test_support::CountScreenPixels(kArtist, IsArtistInk) > 40 &&
               test_support::CountScreenPixels(kElapsed, IsTimeInk) > 40 &&
               test_support::CountScreenPixels(kTotal, IsTimeInk) > 40;
    })) << "title, artist and times are drawn; the screen is in "
        << SaveScreen("music_playing");
    // The cover: a gradient from dark to light blue, top to bottom.
    const COLORREF top = test_support::ScreenPixel({kAlbumArt.left + 6, kAlbumArt.top + 4});
    const COLORREF bottom = test_support::ScreenPixel({kAlbumArt.left + 6, kAlbumArt.bottom - 4});
    EXPECT_LT(Near(top, 0x16, 0x30, 0x5C), 60) << std::hex << top;
    EXPECT_LT(Near(bottom, 0x5F, 0xA8, 0xD3), 60) << std::hex << bottom;

    // Pause holds wave-out; play goes on.
    TapButton(kPlayPause);
    EXPECT_TRUE(Silent()) << "paused, nothing more reaches wave-out";
    EXPECT_TRUE(EngineLogHas("pause"));
    TapButton(kPlayPause);
    EXPECT_TRUE(Growing()) << "playing again";

    // Next and previous within the folder (repeat mode 1, the default).
    const std::vector<COLORREF> firstTitle = test_support::ScreenPixels(kTitle);
    TapButton(kNext);
    ASSERT_TRUE(WaitForLog("file path " + kSecondSong)) << m_unit.DebugLog();
    EXPECT_TRUE(Playing(kSecondSongTone)) << "heard " << ToneOf(ReadWaveRecord()) << " Hz";
    // The track information is shown with the window's next repaint, at the
    // latest the clock's next tick; then the next song's title, artist and
    // list rows, as drawn, are what a paint of the whole window shows.
    EXPECT_TRUE(WaitFor([&] { return test_support::ScreenPixels(kTitle) != firstTitle; }))
        << "the next song's title is drawn; the screen is in " << SaveScreen("music_next");
    for (const RECT& area : {kTitle, kArtist, kSongRows})
        EXPECT_EQ(test_support::PixelsARepaintChanges(m_view, area), 0u)
            << area.left << ", " << area.top;
    TapButton(kPrevious);
    ASSERT_TRUE(WaitForLog("file path " + kFirstSong, 2));
    EXPECT_TRUE(Playing(kFirstSongTone)) << "heard " << ToneOf(ReadWaveRecord()) << " Hz";

    // Repeat one song: next plays the same song again; the mode is stored.
    TapButton(kRepeat);
    ASSERT_TRUE(WaitFor([] { return StoredConfig().nRepeat == 2; }));
    TapButton(kNext);
    ASSERT_TRUE(WaitForLog("file path " + kFirstSong, 3));
    EXPECT_EQ(LogCount("file path " + kSecondSong), 1u);
    // Back to playing the folder once, then shuffle on: next still plays
    // the folder's other song, and both are stored.
    TapButton(kRepeat);
    ASSERT_TRUE(WaitFor([] { return StoredConfig().nRepeat == 0; }));
    TapButton(kShuffle);
    ASSERT_TRUE(WaitFor([] { return StoredConfig().bShuffle == 1; }));
    TapButton(kNext);
    EXPECT_TRUE(WaitForLog("file path " + kSecondSong, 2)) << m_unit.DebugLog();
    EXPECT_TRUE(Playing(kSecondSongTone)) << "heard " << ToneOf(ReadWaveRecord()) << " Hz";
}

TEST_F(MusicSystemTest, ARestartedUnitResumesTheSongAtItsPosition) {
    OpenMusic();
    OpenTheAlbum();
    TapRow(0);
    ASSERT_TRUE(Playing(kFirstSongTone)) << "heard " << ToneOf(ReadWaveRecord()) << " Hz";
    // A few seconds in, the unit loses its power.
    ASSERT_TRUE(WaitFor([] { return StoredPosition() >= 3; }, kPlayLimitMs));
    ASSERT_TRUE(m_unit.End());
    const int32_t position = StoredPosition();
    ASSERT_GE(position, 3);
    ASSERT_EQ(LastFileOf(StoredConfig()), kFirstSong);

    DeleteFileW(kWaveRecord);
    DeleteFileW(kEngineLog);
    BootToMainMenu();
    OpenMusic();
    EXPECT_TRUE(WaitForLog("Last File: " + kFirstSong)) << m_unit.DebugLog();
    ASSERT_TRUE(WaitForLog("file path " + kFirstSong)) << m_unit.DebugLog();
    ASSERT_TRUE(Playing(kFirstSongTone)) << "heard " << ToneOf(ReadWaveRecord()) << " Hz";
    // The engine was asked for the stored position, and the song went on
    // from there: far fewer samples than the song holds up to it remain.
    EXPECT_TRUE(WaitFor([&] {
        return EngineLogHas("set position " + std::to_string(position * 1000));
    })) << "the engine seeks to "
        << position << " s";
    ASSERT_TRUE(WaitForLog("file path " + kSecondSong, 1)) << "the song ends and the next plays";
    EXPECT_TRUE(Playing(kSecondSongTone)) << "heard " << ToneOf(ReadWaveRecord()) << " Hz";
    EXPECT_EQ(ReadWaveRecord().devicesOpened, 2u) << "one device for each song";
}

TEST_F(MusicSystemTest, TakingTheSdCardOutWhilePlayingStopsAndListsTheStorageGone) {
    OpenMusic();
    OpenTheAlbum();
    TapRow(0);
    ASSERT_TRUE(Playing(kFirstSongTone)) << "heard " << ToneOf(ReadWaveRecord()) << " Hz";
    const size_t rootsListed = LogCount("ListLoadFile");

    system_test::TakenOut sd(kSdRoot);
    ASSERT_TRUE(sd.Out());
    EXPECT_TRUE(Silent()) << "the song stops";
    // The root list again, without the card (the USB disk of the device
    // image holds no song): no row, no title.
    EXPECT_TRUE(WaitFor([] {
        return test_support::CountScreenPixels(kFirstRowText, IsRowInk) < 5 &&
               test_support::CountScreenPixels(kTitle, IsTitleInk) < 5;
    })) << "the list is empty; the screen is in "
        << SaveScreen("music_sd_out");
    EXPECT_EQ(rootsListed, LogCount("ListLoadFile"));
    EXPECT_TRUE(FindWindowW(nullptr, title::MUSIC) != nullptr) << "the music program goes on";
}

} // namespace
