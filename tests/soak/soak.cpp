// Soak: the whole unit booted under Wine and switched through every screen
// its programs offer, with the remote's key bursts, the SD card out and in
// and the rear camera on and off, round after round for a count of
// switches; the figures of every process of the unit (handles, GDI and
// USER objects, windows, threads, private bytes) are sampled after the
// first round and every 100 switches, and the growth from the first
// round's sample to the last is held against small bounds. A process that
// ended with anything but a close's exit code 0 is a death. It prints the
// table and exits non-zero on a death, a growth beyond its bound or a
// switch the unit did not make.
//
// Usage: soak [switches] [trace]   (default 1000; whole rounds, so a few
// more). With "trace" every switch is followed by a sample, and what it
// changed in the programs that ran before and after it is printed: the
// switch that leaks shows in the lines.
#include "process_figures.h"
#include "soak_figures.h"
#include "unit_driver.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kDefaultSwitches = 1000;
constexpr int kSampleEvery = 100;
// Switches the unit may miss (each a fault) before the soak stops.
constexpr size_t kMaxMissed = 10;
const wchar_t kDebugLog[] = L"D:\\TEMP\\soak.log";
// What the soak says is also kept here, beside the unit's log.
const wchar_t kReport[] = L"D:\\TEMP\\soak_report.txt";
FILE* g_report = nullptr;

// A line of the soak's own, to the standard output and the report.
void Say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    if (g_report != nullptr) {
        va_start(args, format);
        std::vfprintf(g_report, format, args);
        va_end(args);
        std::fflush(g_report);
    }
}

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text)
        narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

// One line of a sample: the unit's totals.
void PrintProgress(int switches, const std::vector<soak::ProgramFigures>& programs,
                   double secondsPerSwitch) {
    size_t processes = 0;
    soak::Figures totals;
    totals.fill(uint64_t{0});
    for (const soak::ProgramFigures& p : programs) {
        processes += p.processes;
        for (size_t f = 0; f < soak::kFigureCount; ++f) {
            if (totals[f] && p.figures[f])
                *totals[f] += *p.figures[f];
            else
                totals[f].reset();
        }
    }
    Say("after %5d switches: %zu processes", switches, processes);
    for (size_t f = 0; f < soak::kFigureCount; ++f)
        Say(", %s %s", soak::FigureName(soak::Figure(f)),
            soak::FormatValue(soak::Figure(f), totals[f]).c_str());
    Say(" (%.2f s a switch)\n", secondsPerSwitch);
}

// The figures of programs running before and after a switch that it
// changed; the sample after it is the next one's before.
std::vector<soak::ProgramFigures> Trace(const char* name,
                                        const std::vector<soak::ProgramFigures>& before,
                                        std::vector<soak::ProgramFigures> after) {
    std::string changes;
    const soak::Bounds none{};
    for (const soak::Growth& g : soak::CompareSamples(before, after, none)) {
        for (size_t f = 0; f < soak::kFigureCount; ++f) {
            if (g.growth[f] && *g.growth[f] != 0)
                changes +=
                    " " + Narrow(g.name) + " " + soak::FigureName(soak::Figure(f)) + " " +
                    std::to_string(f == soak::kPrivateBytes ? *g.growth[f] / 1024 : *g.growth[f]);
        }
    }
    Say("  %-56s%s\n", name, changes.c_str());
    return after;
}

} // namespace

int main(int argc, char** argv) {
    const int wanted = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultSwitches;
    const bool trace = argc > 2 && std::strcmp(argv[2], "trace") == 0;
    g_report = _wfopen(kReport, L"w");

    const soak::FigureSources sources = soak::ProbeFigureSources();
    Say("figures on this platform:\n");
    for (size_t f = 0; f < soak::kFigureCount; ++f)
        Say("  %-12s %s\n", soak::FigureName(soak::Figure(f)), sources.how[f].c_str());

    soak::UnitDriver unit(kDebugLog);
    if (!unit.Boot()) {
        Say("FAULT: the unit did not boot to the main menu\n%s", unit.LogTail().c_str());
        return 1;
    }
    soak::ProcessWatch watch(unit.Job());
    const auto sample = [&] { return soak::FoldByProgram(soak::SampleJob(unit.Job(), sources)); };
    const std::vector<soak::ProgramFigures> boot = sample();
    PrintProgress(0, boot, 0.0);

    bool failed = false;
    int switches = 0;
    int nextSample = kSampleEvery;
    std::vector<soak::ProgramFigures> base, last;
    int baseAt = 0, lastAt = 0;
    const DWORD started = GetTickCount();
    std::vector<soak::ProgramFigures> traced = boot;
    size_t endsTraced = 0;
    size_t missed = 0;
    for (int round = 1; switches < wanted && !failed; ++round) {
        bool roundMissed = false;
        for (const soak::Switch& s : unit.Round()) {
            ++switches;
            if (!s.run()) {
                ++missed;
                Say("FAULT: round %d, switch %d \"%s\": the unit did not get there\n"
                    "last lines of the unit's log:\n%s",
                    round, switches, s.name, unit.LogTail().c_str());
                // Back at the main menu, as a person would go, the next
                // round starts; a unit that does not get back ends the soak.
                failed = missed >= kMaxMissed || !unit.Recover();
                roundMissed = true;
                break;
            }
            if (trace) {
                traced = Trace(s.name, traced, sample());
                const std::vector<soak::ProcessEnd> ends = watch.Ends();
                for (size_t e = endsTraced; e < ends.size(); ++e)
                    Say("    %s (process %u) ended with %u\n", Narrow(ends[e].name).c_str(),
                        ends[e].processId, ends[e].exitCode);
                endsTraced = ends.size();
            }
        }
        if (failed)
            break;
        if (roundMissed)
            continue;
        const bool first = base.empty();
        const bool sampleNow = first || switches >= nextSample || switches >= wanted;
        if (!sampleNow)
            continue;
        if (!unit.Settle()) {
            Say("FAULT: after round %d the unit did not come to rest at the main menu\n", round);
            failed = true;
            break;
        }
        last = sample();
        lastAt = switches;
        if (first) {
            base = last;
            baseAt = switches;
            Say("a round is %zu switches\n", unit.Round().size());
            for (const std::string& line : unit.LeftOut())
                Say("left out: %s\n", line.c_str());
        }
        while (nextSample <= switches)
            nextSample += kSampleEvery;
        PrintProgress(switches, last, (GetTickCount() - started) / 1000.0 / switches);
    }

    if (base.empty())
        base = boot; // stopped in the first round: against the boot
    if (lastAt != switches) {
        // The unit as the soak left it, at rest when it can be.
        unit.Settle();
        last = sample();
        lastAt = switches;
    }
    // The controller ends a program that did not close when asked.
    const size_t stuck = unit.StuckPrograms();
    if (stuck > 0)
        Say("FAULT: the controller ended %zu programs that did not close\n", stuck);

    std::vector<soak::ProcessEnd> ends = watch.Ends();
    size_t deaths = 0, closes = 0;
    for (const soak::ProcessEnd& end : ends) {
        if (soak::IsDeath(end)) {
            ++deaths;
            Say("FAULT: %s (process %u) died with exit code 0x%08X\n", Narrow(end.name).c_str(),
                end.processId, end.exitCode);
        } else {
            ++closes;
        }
    }
    Say("%zu processes of the unit started in all, %zu closed, %zu died\n", watch.Started(), closes,
        deaths);

    const std::vector<soak::Growth> growth =
        soak::CompareSamples(base, last, soak::DefaultBounds());
    Say("\n%s", soak::FormatTable(growth, soak::DefaultBounds(), baseAt, lastAt).c_str());
    size_t faults = 0;
    for (const soak::Growth& g : growth)
        faults += g.faults.size();

    const bool ended = unit.End();
    if (!ended)
        Say("FAULT: the unit's windows did not all go at its end\n");
    if (missed > 0)
        Say("FAULT: the unit missed %zu switches\n", missed);
    const bool ok = !failed && missed == 0 && deaths == 0 && faults == 0 && stuck == 0 && ended;
    Say("%s after %d switches\n", ok ? "PASS" : "FAIL", switches);
    return ok ? 0 : 1;
}
