// Benchmark: how long the unit takes from starting Controller.exe to the
// main menu on the screen, and for a switch from the main menu to a
// screen and back, each next to the sum of the waits the controller is
// told to make on that path (the launcher's waits after each start, the
// pause of each bring-to-front). The ratio shows what our own code adds
// on top of the prescribed waits; it is printed, never asserted.
//
// Usage: boot_bench [rounds]   (default 3; the median of the rounds)
#include "unit_run.h"

#include "main_menu_buttons.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"
#include "launcher/launch_table.h"

#include <program_test_support.h>

#include "testing/pixels.h"
#include "testing/wait.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using test_support::WaitFor;
using system_test::IsShown;
namespace g2c = ipc::gui_to_controller;
namespace title = ipc::title;
namespace program = launcher::program;

constexpr DWORD kLimitMs = 30000;
// The pause of every bring-to-front of the controller.
constexpr uint32_t kFrontPauseMs = 300;

const wchar_t kDebugLog[] = L"D:\\TEMP\\boot_bench.log";

const wchar_t* const kScreenPrograms[] = {
    L"D:\\ResidentFlash\\System\\Music.exe",
    L"D:\\ResidentFlash\\System\\Popup.exe",
    L"D:\\ResidentFlash\\System\\OmbrelTDMB\\Traviq.exe",
};

double NowMs() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The launcher waits after a start only when the program was there to start.
uint32_t StartWait(const launcher::ProgramImage& image) {
    const std::wstring path = std::wstring(L"D:") + image.image;
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES ? image.waitMs : 0;
}

// Polls every millisecond: the measurement must not round up to a poll.
bool WaitTight(bool (*done)(), double& at) {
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

bool MainMenuShown() {
    return IsShown(title::MAINSCREEN);
}
bool MusicInFront() {
    return IsShown(title::MUSIC) && !IsShown(title::MAINSCREEN);
}
bool MainMenuBack() {
    return IsShown(title::MAINSCREEN) && !IsShown(title::MUSIC);
}

// Until the controller has handled everything before this call.
bool ControllerIdle() {
    HWND controller = FindWindowW(nullptr, title::CONTROLLER);
    DWORD_PTR result = 0;
    return controller != nullptr &&
           SendMessageTimeoutW(controller, WM_NULL, 0, 0, SMTO_NORMAL, kLimitMs, &result) != 0;
}

struct Path {
    const char* name;
    uint32_t prescribedMs;
    std::vector<double> measuredMs;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One boot and one cold and one warm switch; false when the unit did not
// get there.
bool RunRound(Path& boot, Path& coldSwitch, Path& back, Path& warmSwitch) {
    system_test::EmptyDataStorage();
    system_test::UnitRun unit(kDebugLog);
    const UINT guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);

    const double started = NowMs();
    double at = 0;
    if (!unit.Start() || !WaitTight(MainMenuShown, at))
        return false;
    boot.measuredMs.push_back(at - started);
    if (!ControllerIdle())
        return false;

    HWND view =
        FindWindowExW(FindWindowW(nullptr, title::MAINSCREEN), nullptr, nullptr, L"ViewWindow");
    const MainMenuButton& music = kMainMenuButtons[3];
    auto switchToMusic = [&](Path& path) {
        const size_t unlocks = unit.CountInLog("ID_TIMER_ENABLE_ARRAYBUTTON");
        const double tapped = NowMs();
        if (!system_test::Tap(view, music.x + 10, music.y + 10) || !WaitTight(MusicInFront, at))
            return false;
        path.measuredMs.push_back(at - tapped);
        // The next tap needs the buttons enabled again.
        return ControllerIdle() &&
               WaitFor([&] { return unit.CountInLog("ID_TIMER_ENABLE_ARRAYBUTTON") > unlocks; },
                       kLimitMs);
    };
    auto backToMain = [&]() {
        const double posted = NowMs();
        if (!PostMessageW(FindWindowW(nullptr, title::CONTROLLER), guiToController,
                          g2c::MUSIC_TO_MAINSCREEN, 0) ||
            !WaitTight(MainMenuBack, at))
            return false;
        back.measuredMs.push_back(at - posted);
        return ControllerIdle();
    };
    return switchToMusic(coldSwitch) && backToMain() && switchToMusic(warmSwitch) && backToMain() &&
           unit.End();
}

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
    // Main menu to music: the music program started with its wait, then
    // brought to the front; the main menu is hidden last.
    Path coldSwitch{"main menu -> music (started)", StartWait(program::kMusic) + kFrontPauseMs, {}};
    // Music running: only shown and brought to the front.
    Path warmSwitch{"main menu -> music (running)", kFrontPauseMs, {}};
    // Music to main menu: the main menu brought to the front, music hidden.
    Path back{"music -> main menu", kFrontPauseMs, {}};

    for (int round = 0; round < rounds; ++round) {
        if (!RunRound(boot, coldSwitch, back, warmSwitch)) {
            std::fprintf(stderr, "round %d: the unit did not get through its paths\n", round + 1);
            return 1;
        }
    }

    std::printf("%-32s %12s %14s %8s\n", "path", "measured ms", "prescribed ms", "ratio");
    for (const Path* path : {&boot, &coldSwitch, &back, &warmSwitch}) {
        const double measured = Median(path->measuredMs);
        std::printf("%-32s %12.1f %14u %8.2f\n", path->name, measured, path->prescribedMs,
                    path->prescribedMs ? measured / path->prescribedMs : 0.0);
    }
    std::printf("(median of %d rounds)\n", rounds);
    return 0;
}
