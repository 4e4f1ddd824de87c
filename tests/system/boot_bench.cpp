// Benchmark: how long the unit takes from starting Controller.exe to the
// main menu on the screen, and for each switch from the main menu to a
// screen and back, each next to the sum of the waits the controller is
// told to make on that path (the launcher's waits after each start, the
// pauses of the switch, the pause of each bring-to-front). The ratio shows
// what our own code and the platform add on top of the prescribed waits;
// it is printed, never asserted. A path without a prescribed wait has no
// ratio, only its time. The boot is timed a second way, from the entry
// time the controller logs: what it leaves out is the process start of
// the platform the unit runs on here.
//
// Usage: boot_bench [rounds]   (default 3; the median of the rounds)
#include "unit_run.h"

#include "main_menu_buttons.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"
#include "launcher/launch_table.h"

#include <program_test_support.h>

#include "testing/timing.h"
#include "testing/wait.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using system_test::IsShown;
using test_support::Median;
using test_support::NowMs;
using test_support::WaitFor;
namespace g2c = ipc::gui_to_controller;
namespace title = ipc::title;
namespace program = launcher::program;

constexpr DWORD kLimitMs = 30000;
// The pause of every bring-to-front of the controller.
constexpr uint32_t kFrontPauseMs = 300;
// The switch to the movie with the warning on waits this long before it
// brings the warning to the front.
constexpr uint32_t kWarningPauseMs = 100;
// The controller answers this fast when it is not inside one of its waits
// (the shortest is 100 ms).
constexpr double kIdleAnswerMs = 50;

const wchar_t kDebugLog[] = L"D:\\TEMP\\boot_bench.log";

const wchar_t* const kScreenPrograms[] = {
    L"D:\\ResidentFlash\\System\\Music.exe",
    L"D:\\ResidentFlash\\System\\Telmo.exe",
    L"D:\\ResidentFlash\\System\\Popup.exe",
    L"D:\\ResidentFlash\\System\\OmbrelTDMB\\Traviq.exe",
};

// The launcher waits after a start only when the program was there to start.
uint32_t StartWait(const launcher::ProgramImage& image) {
    const std::wstring path = std::wstring(L"D:") + image.image;
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ? image.waitMs : 0;
}

// Polls every millisecond: the measurement must not round up to a poll.
bool WaitTight(const std::function<bool()>& done, double& at) {
    const double start = NowMs();
    while (NowMs() - start < kLimitMs) {
        if (done()) {
            at = NowMs();
            return true;
        }
        Sleep(1);
    }
    return false;
}

// The screen `front` is up and `gone` is not shown.
std::function<bool()> InFront(const wchar_t* front, const wchar_t* gone) {
    return [front, gone] { return IsShown(front) && !IsShown(gone); };
}

struct Path {
    const char* name;
    uint32_t prescribedMs;
    std::vector<double> measuredMs;
};

class Round {
  public:
    Round() : m_unit(kDebugLog) {}

    // The boot from starting Controller.exe, and from the controller's own
    // entry (the time it logs), which leaves out the process start.
    bool Boot(Path& boot, Path& fromEntry) {
        system_test::EmptyDataStorage();
        const double started = NowMs();
        double at = 0;
        if (!m_unit.Start() || !WaitTight([] { return IsShown(title::MAINSCREEN); }, at))
            return false;
        boot.measuredMs.push_back(at - started);
        const std::optional<double> entry = ControllerEntryMs();
        if (!entry) {
            std::fprintf(stderr, "the controller logged no entry time\n");
            return false;
        }
        fromEntry.measuredMs.push_back(at - *entry);
        m_view =
            FindWindowExW(FindWindowW(nullptr, title::MAINSCREEN), nullptr, nullptr, L"ViewWindow");
        return m_view != nullptr && ControllerIdle();
    }

    // A tap on a main-menu button until `screen` is in front of it; then
    // until the controller is idle and the buttons are enabled again.
    bool TapToScreen(size_t button, const wchar_t* screen, Path& path) {
        const MainMenuButton& tapped = kMainMenuButtons[button];
        const size_t unlocks = m_unit.CountInLog("ID_TIMER_ENABLE_ARRAYBUTTON");
        const double at = NowMs();
        double shown = 0;
        if (!system_test::Tap(m_view, tapped.x + 10, tapped.y + 10) ||
            !WaitTight(InFront(screen, title::MAINSCREEN), shown))
            return false;
        path.measuredMs.push_back(shown - at);
        return ControllerIdle() &&
               WaitFor([&] { return m_unit.CountInLog("ID_TIMER_ENABLE_ARRAYBUTTON") > unlocks; },
                       kLimitMs);
    }

    // The screen's own request back to the main menu, as it posts it.
    bool BackToMain(uint32_t code, const wchar_t* screen, Path& path) {
        const double posted = NowMs();
        double shown = 0;
        if (!PostToController(code) || !WaitTight(InFront(title::MAINSCREEN, screen), shown))
            return false;
        path.measuredMs.push_back(shown - posted);
        return ControllerIdle();
    }

    bool End() { return m_unit.End(); }

  private:
    // The performance counter's time the controller logs for its entry.
    std::optional<double> ControllerEntryMs() const {
        static const char kEntry[] = "CONTROLLER___entry at ";
        const std::string log = m_unit.DebugLog();
        const size_t found = log.find(kEntry);
        if (found == std::string::npos)
            return std::nullopt;
        char* end = nullptr;
        const char* number = log.c_str() + found + sizeof kEntry - 1;
        const double ms = std::strtod(number, &end);
        return end != number ? std::optional<double>(ms) : std::nullopt;
    }

    bool PostToController(uint32_t code) {
        return PostMessageW(FindWindowW(nullptr, title::CONTROLLER), m_guiToController, code, 0) !=
               0;
    }

    // Until the controller has nothing left to do: a code it only logs,
    // posted behind everything it was given so far, has been handled, and
    // a message sent after it comes back at once, not from the end of one
    // of the controller's waits.
    bool ControllerIdle() {
        const double start = NowMs();
        while (NowMs() - start < kLimitMs) {
            const size_t marks = m_unit.CountInLog("CONTROLLER___receive CHECKING_LCD_STATUS");
            if (!PostToController(g2c::CHECKING_LCD_STATUS) ||
                !WaitFor(
                    [&] {
                        return m_unit.CountInLog("CONTROLLER___receive CHECKING_LCD_STATUS") >
                               marks;
                    },
                    kLimitMs))
                return false;
            const double sent = NowMs();
            DWORD_PTR result = 0;
            if (SendMessageTimeoutW(FindWindowW(nullptr, title::CONTROLLER), WM_NULL, 0, 0,
                                    SMTO_NORMAL, kLimitMs, &result) == 0)
                return false;
            if (NowMs() - sent < kIdleAnswerMs)
                return true;
        }
        return false;
    }

    system_test::UnitRun m_unit;
    const UINT m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    HWND m_view = nullptr;
};

// The main menu's buttons the paths tap.
constexpr size_t kVideoButton = 2;
constexpr size_t kMusicButton = 3;
constexpr size_t kTelmoButton = 5;

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::vector<std::unique_ptr<launcher_test::StubCopy>> stubs;
    for (const wchar_t* path : kScreenPrograms)
        stubs.push_back(std::make_unique<launcher_test::StubCopy>(path));

    // Boot: the frame's creation starts the main menu, the settings
    // program, the traffic decoder and the traffic shell, waiting after
    // each; the main menu's init code then shows the main menu (its
    // bring-to-front pause comes after the show).
    Path boot{"boot to the main menu",
              StartWait(program::kHubdeck) + StartWait(program::kSetting) +
                  StartWait(program::kTpegDecoder) + StartWait(program::kTraviq),
              {}};
    // The same boot from the controller's entry: what remains without the
    // process start of the platform the unit runs on here.
    Path bootFromEntry{"boot, from the controller's entry", boot.prescribedMs, {}};
    // Main menu to music: the music program started with its wait, then
    // brought to the front; the main menu is hidden last.
    Path coldMusic{"main menu -> music (started)", StartWait(program::kMusic) + kFrontPauseMs, {}};
    // Music to main menu: the main menu brought to the front, music hidden.
    Path musicBack{"music -> main menu", kFrontPauseMs, {}};
    // Music running: only shown and brought to the front.
    Path warmMusic{"main menu -> music (running)", kFrontPauseMs, {}};
    // Main menu to the AV input: the AV input started with its wait (it
    // shows itself); the main menu hidden.
    Path coldTelmo{"main menu -> AV input (started)", StartWait(program::kTelmo), {}};
    // Back: the main menu shown, the AV input closed; no wait.
    Path telmoBack{"AV input -> main menu", 0, {}};
    // Main menu to the movie with the warning on (the setting's factory
    // value): the warning popup started with its wait, a pause, then
    // brought to the front; the main menu hidden.
    Path warning{"main menu -> video warning (started)",
                 StartWait(program::kPopup) + kWarningPauseMs + kFrontPauseMs,
                 {}};
    // The warning's answer back: the main menu shown, the popup closed.
    Path warningBack{"video warning -> main menu", 0, {}};

    for (int round = 0; round < rounds; ++round) {
        Round unit;
        const bool through = unit.Boot(boot, bootFromEntry) &&
                             unit.TapToScreen(kMusicButton, title::MUSIC, coldMusic) &&
                             unit.BackToMain(g2c::MUSIC_TO_MAINSCREEN, title::MUSIC, musicBack) &&
                             unit.TapToScreen(kMusicButton, title::MUSIC, warmMusic) &&
                             unit.BackToMain(g2c::MUSIC_TO_MAINSCREEN, title::MUSIC, musicBack) &&
                             unit.TapToScreen(kTelmoButton, title::TELMO, coldTelmo) &&
                             unit.BackToMain(g2c::TELMO_TO_MAINSCREEN, title::TELMO, telmoBack) &&
                             unit.TapToScreen(kVideoButton, title::POPUP, warning) &&
                             unit.BackToMain(g2c::POPUP_TO_MAIN, title::POPUP, warningBack) &&
                             unit.End();
        if (!through) {
            std::fprintf(stderr, "round %d: the unit did not get through its paths\n", round + 1);
            return 1;
        }
    }

    const Path* const paths[] = {&boot,      &bootFromEntry, &coldMusic, &musicBack,  &warmMusic,
                                 &coldTelmo, &telmoBack,     &warning,   &warningBack};
    double largestSwitch = 0;
    std::printf("%-38s %12s %14s %8s\n", "path", "measured ms", "prescribed ms", "ratio");
    for (const Path* path : paths) {
        const double measured = Median(path->measuredMs);
        if (path->prescribedMs == 0) {
            std::printf("%-38s %12.1f %14s %8s\n", path->name, measured, "-", "-");
            continue;
        }
        const double ratio = measured / path->prescribedMs;
        if (path != &boot && path != &bootFromEntry)
            largestSwitch = std::max(largestSwitch, ratio);
        std::printf("%-38s %12.1f %14u %8.2f\n", path->name, measured, path->prescribedMs, ratio);
    }
    std::printf("%-38s %12s %14s %8.2f\n", "largest switch ratio", "", "", largestSwitch);
    std::printf("(median of %d rounds)\n", rounds);
    return 0;
}
