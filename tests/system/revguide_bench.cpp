// Benchmark: how long the running unit takes from the reverse-gear message
// to the parking guide lines on the screen, next to the 500 ms we hold
// ourselves to (the legal bound for the rear image in a car is 2.0 s), and
// from the gear out to the lines gone, next to one second. The board's
// camera status is set and the camera message posted as the board's
// driver does; the lines count as shown when their red is on the screen.
// The ratios are printed, never asserted.
//
// Usage: revguide_bench [rounds]   (default 5; the median of the rounds)
#include "guide_lines.h"
#include "shared_board.h"
#include "unit_run.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include "testing/timing.h"
#include "testing/wait.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using test_support::Median;
using test_support::NowMs;
namespace fixed = ipc::fixed_message;
namespace title = ipc::title;

constexpr DWORD kLimitMs = 30000;
constexpr double kShownBudgetMs = 500;
constexpr double kGoneBudgetMs = 1000;

const wchar_t kDebugLog[] = L"D:\\TEMP\\revguide_bench.log";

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

bool LinesShown() {
    return system_test::IsShown(title::REVGUIDE) && system_test::GuideLinesOnScreen();
}
bool LinesGone() {
    return system_test::GuideLineWindows() == 0;
}

// The camera status on the board, then the camera message to whoever
// hears it, as the board's driver gives them; the time of the message.
double Reverse(board::SharedBoard& board, int status) {
    board.Call("revguide_bench rearcam " + std::to_string(status),
               [status](board::BoardState& s) { s.rearCamStatus = status; });
    const WPARAM picture = status != 0 ? fixed::kRearCamOn : fixed::kRearCamOff;
    const double at = NowMs();
    for (const wchar_t* receiver : {title::CONTROLLER, title::REVGUIDE, title::SWIFTBAR}) {
        if (const HWND window = FindWindowW(nullptr, receiver))
            PostMessageW(window, fixed::WM_REAR_CAM, picture, fixed::kRearCamReverse);
    }
    return at;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    board::SharedBoard board;
    if (!board.IsOpen()) {
        std::fprintf(stderr, "the board state cannot be opened\n");
        return 1;
    }
    // The first start: the parking lines are on by default.
    system_test::EmptyDataStorage();
    Reverse(board, 0);
    system_test::UnitRun unit(kDebugLog);
    if (!unit.Start() ||
        !test_support::WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kLimitMs)) {
        std::fprintf(stderr, "the unit did not boot\n");
        return 1;
    }
    // The boot's own work (the traffic shell, the navigation) settles first.
    test_support::PumpFor(3000);

    std::vector<double> shown, gone;
    for (int round = 0; round < rounds; ++round) {
        double at = 0;
        const double in = Reverse(board, 1);
        if (!WaitTight(LinesShown, at)) {
            std::fprintf(stderr, "round %d: the guide lines did not show\n", round + 1);
            return 1;
        }
        shown.push_back(at - in);
        const double out = Reverse(board, 0);
        if (!WaitTight(LinesGone, at)) {
            std::fprintf(stderr, "round %d: the guide lines did not go\n", round + 1);
            return 1;
        }
        gone.push_back(at - out);
        test_support::PumpFor(300);
    }
    unit.End();

    std::printf("%-36s %12s %10s %8s\n", "path", "measured ms", "budget ms", "ratio");
    const double shownMs = Median(shown);
    const double goneMs = Median(gone);
    std::printf("%-36s %12.1f %10.0f %8.2f\n", "reverse gear -> guide lines on screen", shownMs,
                kShownBudgetMs, shownMs / kShownBudgetMs);
    std::printf("%-36s %12.1f %10.0f %8.2f\n", "gear out -> guide lines gone", goneMs,
                kGoneBudgetMs, goneMs / kGoneBudgetMs);
    std::printf("(median of %d rounds)\n", rounds);
    return 0;
}
