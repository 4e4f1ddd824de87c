// What the soak measures of the unit's processes and how it judges it,
// without a window or a process: the figures of one sample, samples
// folded by program name (a program closed and started again by a switch
// is the same program), the growth from the base sample to the last one
// against the bounds, the ends of processes told apart into closes and
// deaths, and the table printed at the end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soak {

enum Figure : size_t {
    kHandles = 0,  // kernel handles (GetProcessHandleCount)
    kGdiObjects,   // GDI objects
    kUserObjects,  // USER objects (GetGuiResources)
    kWindows,      // windows the process owns, children included
    kThreads,      // threads (Toolhelp snapshot)
    kPrivateBytes, // private committed bytes
    kFigureCount
};

// The column heading of a figure.
const char* FigureName(Figure figure);

// Each figure may be unavailable: a call that failed for this process,
// or one the platform does not answer truthfully.
using Figures = std::array<std::optional<uint64_t>, kFigureCount>;

// Handles by the kind of object they are of ("Event", "File"), where the
// platform lists them.
using HandleKinds = std::map<std::string, uint64_t>;

struct ProcessFigures {
    std::wstring name; // the image's file name, "Music.exe"
    uint32_t processId = 0;
    Figures figures;
    HandleKinds handleKinds;
};

// One program's figures summed over its processes, and how many there were.
struct ProgramFigures {
    std::wstring name;
    size_t processes = 0;
    Figures figures;
    HandleKinds handleKinds;
};

// Every process of the unit at one moment, folded by name (names compared
// without regard to case) and sorted by name. A figure unavailable for
// one of a program's processes is unavailable for the program.
std::vector<ProgramFigures> FoldByProgram(const std::vector<ProcessFigures>& processes);

// How far a figure may grow from the base sample to the last one before
// the soak calls it a leak.
using Bounds = std::array<uint64_t, kFigureCount>;
const Bounds& DefaultBounds();

struct Growth {
    std::wstring name;
    std::optional<ProgramFigures> base; // nothing: not running at the base
    std::optional<ProgramFigures> last; // nothing: not running at the end
    // Per figure: last - base when both are known.
    std::array<std::optional<int64_t>, kFigureCount> growth;
    // Figures beyond their bound (handles with the kinds that grew), and
    // a program running at the base but not at the end, or in more
    // processes at the end.
    std::vector<std::string> faults;
};

// Every program of either sample with its growth and faults.
std::vector<Growth> CompareSamples(const std::vector<ProgramFigures>& base,
                                   const std::vector<ProgramFigures>& last, const Bounds& bounds);

// How a process of the unit ended.
struct ProcessEnd {
    std::wstring name;
    uint32_t processId = 0;
    uint32_t exitCode = 0;
};

// A program's close ends it with exit code 1 (the GUI frame's close) or 0
// (the stand-ins and tools); an exception's status (0xC0000000 and
// above), abort's 3 or any other code is a death, whatever the program.
// (The controller ends a program that did not close with 1 as well: the
// soak finds those in the unit's log.)
constexpr uint32_t kCloseExitCode = 1;
bool IsDeath(const ProcessEnd& end);

// One line per figure of every program: base, end and growth, with "n/a"
// for a figure that is not available; then the faults. `sampleAt` names
// the two samples (switch counts).
std::string FormatTable(const std::vector<Growth>& growth, const Bounds& bounds, int baseAt,
                        int lastAt);

// A figure's value for a table cell: "n/a" when it is unavailable, bytes
// in KiB.
std::string FormatValue(Figure figure, const std::optional<uint64_t>& value);

} // namespace soak
