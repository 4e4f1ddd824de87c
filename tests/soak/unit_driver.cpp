#include "unit_driver.h"

#include "main_menu_buttons.h"
#include "standin_layouts.h"

#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <cstdio>

namespace soak {

namespace {

using test_support::WaitFor;
namespace title = ipc::title;
namespace layout = standin::layout;

constexpr DWORD kBootLimitMs = 30000;
// Bounds, not expected times: a switch takes a second or two, a program's
// first start and the DMB's first scan longer on a loaded machine.
constexpr DWORD kSwitchLimitMs = 20000;
constexpr DWORD kScanLimitMs = 60000;
// A list tap that opens a folder shows no played file; the next row tap
// comes after this.
constexpr DWORD kFolderTapMs = 1500;
constexpr int kMaxFolderDepth = 6;
constexpr DWORD kAutoPlayMs = 2000;
// A key that did not act is tapped again after this, as a person does:
// the programs' keys stay locked a while after a switch or a list load.
constexpr DWORD kRetapMs = 1000;
constexpr DWORD kQuickBarCallMs = 3000;
// How long the first round waits for the parking guide lines before it
// takes it that this controller shows none.
constexpr DWORD kParkingLinesProbeMs = 5000;

const wchar_t kBoardTool[] = L"D:\\ResidentFlash\\System\\BoardTool.exe";
const wchar_t kSdRoot[] = L"D:\\SDMMC DISK";
const wchar_t kSdAway[] = L"D:\\SDMMC DISK.soak-away";

// Where the programs' own keys and list rows are touched.
constexpr POINT kPlayerHomeKey = {39, 108};
constexpr POINT kMusicVideoKey = {39, 306};
constexpr POINT kMusicFirstRow = {500, 115};
constexpr POINT kMovieFirstRow = {610, 115};
constexpr POINT kDmbCloseKey = {762, 20};
constexpr POINT kQuickBarHome = {30, 25};
// The photo viewer's third folder row (the sample card's "Holiday", two
// pages of pictures) and its next-page key.
constexpr POINT kPhotoHolidayRow = {400, 136 + 2 * 46 + 23};
constexpr POINT kPhotoNextPage = {747, 224};
constexpr size_t kThumbnailsAPage = 8;

const char kPlayedLine[] = " file path ";
// The photo viewer's lines: its folder map made, its loading picture gone,
// and the controller's when a thumbnail's answer went out.
const char kFolderMapLine[] = "PHOTO___ folder map of";
const char kLoadingOffLine[] = "PHOTO___ loading picture off";
const char kThumbnailLine[] = "data22 va ket thuc";
const char kChannelLine[] = "Play Channel";
const char kUnlockLine[] = "ID_TIMER_ENABLE_ARRAYBUTTON";
// The controller's line when it ends a program that did not close.
const char kStuckLine[] = "did not close; ending its process";

enum MenuButton : size_t {
    kNavigation = 0,
    kDmb = 1,
    kMovie = 2,
    kMusic = 3,
    kPhoto = 4,
    kAvInput = 5,
    kSettings = 7,
};

HWND ViewOf(const wchar_t* frameTitle) {
    HWND frame = FindWindowW(nullptr, frameTitle);
    return frame == nullptr ? nullptr : FindWindowExW(frame, nullptr, nullptr, L"ViewWindow");
}

bool Exists(const wchar_t* path) {
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

void LogFollower::ReadNew() {
    HANDLE file = CreateFileW(m_path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(m_offset);
    if (SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) {
        char buffer[65536];
        DWORD got = 0;
        while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
            m_offset += got;
            m_partial.append(buffer, got);
        }
    }
    CloseHandle(file);
    size_t start = 0;
    for (size_t end = m_partial.find('\n'); end != std::string::npos;
         end = m_partial.find('\n', start)) {
        const std::string line = m_partial.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line == "\r")
            continue;
        for (auto& [text, count] : m_counts)
            count += line.find(text) != std::string::npos ? 1 : 0;
        m_recent.push_back(line);
    }
    m_partial.erase(0, start);
    constexpr size_t kKept = 200;
    if (m_recent.size() > 2 * kKept)
        m_recent.erase(m_recent.begin(), m_recent.end() - kKept);
}

size_t LogFollower::Count(const std::string& text) {
    ReadNew();
    for (const auto& [known, count] : m_counts) {
        if (known == text)
            return count;
    }
    m_counts.emplace_back(text, 0);
    return 0;
}

std::string LogFollower::Tail(size_t lines) {
    ReadNew();
    std::string tail;
    const size_t from = m_recent.size() > lines ? m_recent.size() - lines : 0;
    for (size_t i = from; i < m_recent.size(); ++i)
        tail += m_recent[i] + "\n";
    return tail;
}

UnitDriver::UnitDriver(const wchar_t* debugLog)
    : m_logPath(debugLog), m_run(debugLog), m_log(debugLog) {
    BuildRound();
}

UnitDriver::~UnitDriver() {
    End();
}

bool UnitDriver::Boot() {
    for (const wchar_t* t : system_test::UnitWindowTitles()) {
        if (FindWindowW(nullptr, t) != nullptr) {
            std::fprintf(stderr, "a window of an earlier run is still there\n");
            return false;
        }
    }
    // A card left aside by a soak that did not end comes back first.
    if (!Exists(kSdRoot) && Exists(kSdAway))
        MoveFileW(kSdAway, kSdRoot);
    system_test::EmptyDataStorage();
    ipc::SettingsRecord record;
    record.bWarnScreen = 0; // the players and the DMB come at once
    record.bRevguideOn = 1; // reversing shows the parking guide lines
    if (!test_support::WriteFileBytes(storage::kConfigFile, &record, sizeof record))
        return false;
    // The run starts a new log; what a run before left is not read.
    if (!DeleteFileW(m_logPath.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND)
        return false;
    m_log.Count(kUnlockLine);
    m_log.Count(kStuckLine);
    m_log.Count(kPlayedLine);
    for (const char* line : {kFolderMapLine, kLoadingOffLine, kThumbnailLine})
        m_log.Count(line);
    const bool started = m_run.Start();
    return started &&
           WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kBootLimitMs) &&
           ControllerIdle();
}

bool UnitDriver::Recover() {
    if (!Exists(kSdRoot) && Exists(kSdAway))
        SdCard(true);
    Board(L"rearcam 0");
    for (int press = 0; press < 3; ++press) {
        if (Keys(L"key F5") &&
            WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kSwitchLimitMs))
            return ControllerIdle();
    }
    return false;
}

bool UnitDriver::End() {
    if (!Exists(kSdRoot) && Exists(kSdAway))
        MoveFileW(kSdAway, kSdRoot);
    const bool ended = m_run.End();
    system_test::EmptyDataStorage();
    return ended;
}

size_t UnitDriver::StuckPrograms() {
    return m_log.Count(kStuckLine);
}

bool UnitDriver::ControllerIdle() {
    HWND controller = FindWindowW(nullptr, title::CONTROLLER);
    DWORD_PTR result = 0;
    return controller != nullptr && SendMessageTimeoutW(controller, WM_NULL, 0, 0, SMTO_NORMAL,
                                                        kSwitchLimitMs, &result) != 0;
}

bool UnitDriver::WaitLogGrows(const std::string& text, size_t before, DWORD limitMs) {
    return WaitFor([&] { return m_log.Count(text) > before; }, limitMs);
}

bool UnitDriver::TapMenu(size_t button, const wchar_t* shown) {
    // A tap while the buttons are locked after the last one is dropped.
    if (!WaitFor([&] { return m_log.Count(kUnlockLine) >= m_menuUnlocks; }, kSwitchLimitMs))
        return false;
    HWND view = ViewOf(title::MAINSCREEN);
    const MainMenuButton& b = kMainMenuButtons[button];
    m_menuUnlocks = m_log.Count(kUnlockLine) + 1;
    return view != nullptr &&
           system_test::Tap(view, b.x + kMainMenuButtonWidth / 2,
                            b.y + kMainMenuButtonHeight / 2) &&
           WaitFront(shown);
}

bool UnitDriver::WaitFront(const wchar_t* shown) {
    return WaitFor([&] { return system_test::IsShown(shown); }, kSwitchLimitMs) &&
           WaitFor([] { return !system_test::IsShown(title::MAINSCREEN); }, kSwitchLimitMs) &&
           ControllerIdle();
}

bool UnitDriver::WaitMainMenu(const wchar_t* left) {
    return WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kSwitchLimitMs) &&
           WaitFor([&] { return !system_test::IsShown(left); }, kSwitchLimitMs) && ControllerIdle();
}

bool UnitDriver::TapWindow(const wchar_t* windowTitle, int x, int y) {
    HWND view = ViewOf(windowTitle);
    if (view == nullptr)
        view = FindWindowW(nullptr, windowTitle);
    return view != nullptr && system_test::Tap(view, x, y);
}

bool UnitDriver::TapUntil(const wchar_t* windowTitle, POINT at, DWORD eachMs,
                          const std::function<bool()>& done) {
    for (DWORD waited = 0; waited < kSwitchLimitMs; waited += eachMs) {
        // A window gone since the last tap went on its way.
        if (!TapWindow(windowTitle, at.x, at.y))
            return waited > 0 && WaitFor(done, kSwitchLimitMs) && ControllerIdle();
        if (WaitFor(done, eachMs))
            return ControllerIdle();
    }
    return false;
}

bool UnitDriver::TapUntilPlayed(const wchar_t* windowTitle, int x, int y) {
    // A player may start its first file by itself once it came up.
    const size_t played = m_playsBeforeSwitch;
    if (WaitLogGrows(kPlayedLine, played, kAutoPlayMs))
        return ControllerIdle();
    // Otherwise the first row, tapped until it is a file: the storage,
    // then the folders that lead to the first song or clip.
    for (int depth = 0; depth < kMaxFolderDepth; ++depth) {
        if (!TapWindow(windowTitle, x, y))
            return false;
        if (WaitLogGrows(kPlayedLine, played, kFolderTapMs))
            return ControllerIdle();
    }
    return false;
}

bool UnitDriver::Keys(const wchar_t* line) {
    test_support::StartedProcess tool(kBoardTool, line);
    return tool.Started() && tool.WaitForExit(kSwitchLimitMs) && tool.ExitCode() == 0;
}

bool UnitDriver::Board(const wchar_t* line) {
    return Keys(line);
}

bool UnitDriver::SdCard(bool in) {
    const char* line = in ? "INSERT SD CARD" : "REMOVE SD CARD";
    const size_t before = m_log.Count(line);
    const bool moved = in ? MoveFileW(kSdAway, kSdRoot) != 0 : MoveFileW(kSdRoot, kSdAway) != 0;
    return moved && WaitLogGrows(line, before, kSwitchLimitMs) && ControllerIdle();
}

bool UnitDriver::RearCamera(bool on) {
    if (!Board(on ? L"rearcam 1" : L"rearcam 0"))
        return false;
    if (on && !m_parkingLines) {
        // Seen once, the guide lines must come every time.
        m_parkingLines =
            WaitFor([] { return system_test::IsShown(title::REVGUIDE); }, kParkingLinesProbeMs);
        if (!m_parkingLines && m_leftOut.empty())
            m_leftOut.push_back("the controller shows no parking guide lines in reverse gear");
        return ControllerIdle();
    }
    if (!m_parkingLines)
        return ControllerIdle();
    return (on ? WaitFor([] { return system_test::IsShown(title::REVGUIDE); }, kSwitchLimitMs)
               : test_support::WaitUntilGone(title::REVGUIDE, kSwitchLimitMs)) &&
           ControllerIdle();
}

bool UnitDriver::Settle() {
    // The traffic shell comes back three seconds after the DMB closed.
    return WaitFor(
               [] {
                   return system_test::IsShown(title::MAINSCREEN) &&
                          FindWindowW(nullptr, title::TPEGSHELL) != nullptr;
               },
               kSwitchLimitMs) &&
           ControllerIdle();
}

void UnitDriver::BuildRound() {
    auto tap = [this](const wchar_t* windowTitle, POINT at) {
        return TapWindow(windowTitle, at.x, at.y);
    };
    m_round = {
        {"main menu -> music",
         [this] {
             m_playsBeforeSwitch = m_log.Count(kPlayedLine);
             return TapMenu(kMusic, title::MUSIC);
         }},
        {"music plays a song",
         [this] { return TapUntilPlayed(title::MUSIC, kMusicFirstRow.x, kMusicFirstRow.y); }},
        {"music -> movie (its video key)",
         [this] {
             m_playsBeforeSwitch = m_log.Count(kPlayedLine);
             return TapUntil(title::MUSIC, kMusicVideoKey, kRetapMs,
                             [] { return system_test::IsShown(title::MOVIE); }) &&
                    WaitFront(title::MOVIE);
         }},
        {"movie plays a clip",
         [this] { return TapUntilPlayed(title::MOVIE, kMovieFirstRow.x, kMovieFirstRow.y); }},
        {"movie -> main menu (its home key)",
         [this] {
             return TapUntil(title::MOVIE, kPlayerHomeKey, kRetapMs,
                             [] { return system_test::IsShown(title::MAINSCREEN); }) &&
                    WaitMainMenu(title::MOVIE);
         }},
        {"main menu -> AV input", [this] { return TapMenu(kAvInput, title::TELMO); }},
        {"AV input -> main menu (remote F5)",
         [this] { return Keys(L"key F5") && WaitMainMenu(title::TELMO); }},
        {"main menu -> DMB, a channel plays",
         [this] {
             const size_t plays = m_log.Count(kChannelLine);
             // The remote's cursor keys count only while the DMB is in front.
             return TapMenu(kDmb, title::DMB) && WaitLogGrows(kChannelLine, plays, kScanLimitMs) &&
                    WaitFor(
                        [] { return GetForegroundWindow() == FindWindowW(nullptr, title::DMB); },
                        kSwitchLimitMs);
         }},
        {"DMB next channel (remote DOWN)",
         [this] {
             const size_t plays = m_log.Count(kChannelLine);
             return Keys(L"key DOWN") && WaitLogGrows(kChannelLine, plays, kSwitchLimitMs);
         }},
        {"DMB -> main menu (its close key, the program ends)",
         [this] {
             return TapUntil(title::DMB, kDmbCloseKey, kRetapMs,
                             [] { return FindWindowW(nullptr, title::DMB) == nullptr; }) &&
                    WaitMainMenu(title::DMB);
         }},
        {"main menu -> settings", [this] { return TapMenu(kSettings, title::SETTING); }},
        {"settings -> main menu (its back key)",
         [this] {
             return TapUntil(title::SETTING, layout::Centre(layout::settings::kBackKey), kRetapMs,
                             [] { return system_test::IsShown(title::MAINSCREEN); }) &&
                    WaitMainMenu(title::SETTING);
         }},
        {"main menu -> navigation", [this] { return TapMenu(kNavigation, title::NAVIGATION); }},
        {"navigation -> quick bar (its menu key)",
         [this] {
             // A menu call while a quick bar is still there closes it
             // instead: the next call brings a new one.
             return TapUntil(title::NAVIGATION, layout::Centre(layout::navigation::kMenuKey),
                             kQuickBarCallMs, [] { return system_test::IsShown(title::SWIFTBAR); });
         }},
        {"quick bar -> main menu (its home key)",
         [this] {
             return TapUntil(title::SWIFTBAR, kQuickBarHome, kRetapMs,
                             [] { return system_test::IsShown(title::MAINSCREEN); }) &&
                    WaitMainMenu(title::NAVIGATION) &&
                    test_support::WaitUntilGone(title::SWIFTBAR, kSwitchLimitMs);
         }},
        {"main menu -> navigation (running)",
         [this] { return TapMenu(kNavigation, title::NAVIGATION); }},
        {"navigation -> main menu (its exit key, the program ends)",
         [this] {
             return TapUntil(title::NAVIGATION, layout::Centre(layout::navigation::kExitKey),
                             kRetapMs,
                             [] { return FindWindowW(nullptr, title::NAVIGATION) == nullptr; }) &&
                    WaitMainMenu(title::NAVIGATION);
         }},
        {"main menu -> pictures, the folder map",
         [this] {
             const size_t maps = m_log.Count(kFolderMapLine);
             const size_t loaded = m_log.Count(kLoadingOffLine);
             return TapMenu(kPhoto, title::PHOTO) &&
                    WaitLogGrows(kFolderMapLine, maps, kSwitchLimitMs) &&
                    WaitLogGrows(kLoadingOffLine, loaded, kSwitchLimitMs) && ControllerIdle();
         }},
        {"pictures: a folder's first page of thumbnails",
         [this, tap] {
             const size_t answered = m_log.Count(kThumbnailLine);
             const size_t loaded = m_log.Count(kLoadingOffLine);
             // The page keys count once the loading picture has gone.
             return tap(title::PHOTO, kPhotoHolidayRow) &&
                    WaitLogGrows(kLoadingOffLine, loaded, kSwitchLimitMs) &&
                    WaitFor(
                        [&] { return m_log.Count(kThumbnailLine) >= answered + kThumbnailsAPage; },
                        kSwitchLimitMs) &&
                    ControllerIdle();
         }},
        {"pictures: the next page",
         [this, tap] {
             const size_t answered = m_log.Count(kThumbnailLine);
             return tap(title::PHOTO, kPhotoNextPage) &&
                    WaitLogGrows(kThumbnailLine, answered, kSwitchLimitMs) && ControllerIdle();
         }},
        // The music key closes the photo viewer: the next round starts it
        // again at its folder map.
        {"remote burst F9 F9 F9 -> music",
         [this] {
             return Keys(L"key F9 F9 F9") && WaitFront(title::MUSIC) &&
                    test_support::WaitUntilGone(title::PHOTO, kSwitchLimitMs);
         }},
        {"remote burst of volume and mute keys",
         [this] {
             const size_t steps = m_log.Count("VK_LEFT");
             return Keys(L"key RIGHT RIGHT RIGHT LEFT LEFT LEFT F2 F2") &&
                    WaitLogGrows("VK_LEFT", steps, kSwitchLimitMs) && ControllerIdle();
         }},
        {"remote burst F10 F10 -> movie",
         [this] { return Keys(L"key F10 F10") && WaitFront(title::MOVIE); }},
        {"remote burst F5 F5 -> main menu",
         [this] { return Keys(L"key F5 F5") && WaitMainMenu(title::MOVIE); }},
        {"SD card out", [this] { return SdCard(false); }},
        {"SD card in", [this] { return SdCard(true); }},
        {"rear camera on", [this] { return RearCamera(true); }},
        {"rear camera off", [this] { return RearCamera(false); }},
    };
}

} // namespace soak
