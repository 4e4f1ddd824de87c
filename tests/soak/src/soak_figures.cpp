#include "soak_figures.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <map>

namespace soak {

namespace {

std::wstring Folded(const std::wstring& name) {
    std::wstring folded = name;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return folded;
}

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text)
        narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return narrow;
}

const ProgramFigures* Find(const std::vector<ProgramFigures>& programs, const std::wstring& name) {
    const std::wstring key = Folded(name);
    for (const ProgramFigures& program : programs) {
        if (Folded(program.name) == key)
            return &program;
    }
    return nullptr;
}

std::string Signed(int64_t value, Figure figure) {
    const int64_t shown = figure == kPrivateBytes ? value / 1024 : value;
    char text[32];
    std::snprintf(text, sizeof text, "%+lld", static_cast<long long>(shown));
    return text;
}

// " (Event +30, File +2)": the kinds of handle that grew.
std::string KindsGrown(const ProgramFigures& base, const ProgramFigures& last) {
    std::string kinds;
    for (const auto& [kind, count] : last.handleKinds) {
        const auto before = base.handleKinds.find(kind);
        const int64_t grown =
            static_cast<int64_t>(count) -
            static_cast<int64_t>(before == base.handleKinds.end() ? 0 : before->second);
        if (grown > 0)
            kinds += (kinds.empty() ? " (" : ", ") + kind + " " + Signed(grown, kHandles);
    }
    return kinds.empty() ? kinds : kinds + ")";
}

} // namespace

const char* FigureName(Figure figure) {
    static const char* const kNames[kFigureCount] = {"handles", "GDI",     "USER",
                                                     "windows", "threads", "private KiB"};
    return figure < kFigureCount ? kNames[figure] : "?";
}

std::vector<ProgramFigures> FoldByProgram(const std::vector<ProcessFigures>& processes) {
    std::map<std::wstring, ProgramFigures> byName;
    for (const ProcessFigures& process : processes) {
        auto [at, added] = byName.try_emplace(Folded(process.name));
        ProgramFigures& program = at->second;
        if (added) {
            program.name = process.name;
            program.figures.fill(uint64_t{0});
        }
        ++program.processes;
        for (const auto& [kind, count] : process.handleKinds)
            program.handleKinds[kind] += count;
        for (size_t f = 0; f < kFigureCount; ++f) {
            if (program.figures[f] && process.figures[f])
                *program.figures[f] += *process.figures[f];
            else
                program.figures[f].reset();
        }
    }
    std::vector<ProgramFigures> folded;
    for (auto& [key, program] : byName)
        folded.push_back(std::move(program));
    return folded;
}

const Bounds& DefaultBounds() {
    // A handle or a window lost per switch passes these within a few dozen
    // switches; what stays below them is the noise of a sample's moment (a
    // file or a timer open just then, a thread of a player starting).
    static const Bounds kBounds = {
        /* handles */ 24,
        /* GDI */ 16,
        /* USER */ 16,
        /* windows */ 4,
        /* threads */ 3,
        /* private bytes */ 4u * 1024 * 1024,
    };
    return kBounds;
}

std::vector<Growth> CompareSamples(const std::vector<ProgramFigures>& base,
                                   const std::vector<ProgramFigures>& last, const Bounds& bounds) {
    std::vector<std::wstring> names;
    for (const auto* sample : {&base, &last}) {
        for (const ProgramFigures& program : *sample) {
            if (std::none_of(names.begin(), names.end(), [&](const std::wstring& n) {
                    return Folded(n) == Folded(program.name);
                }))
                names.push_back(program.name);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::wstring& a, const std::wstring& b) { return Folded(a) < Folded(b); });

    std::vector<Growth> result;
    for (const std::wstring& name : names) {
        Growth growth;
        growth.name = name;
        if (const ProgramFigures* b = Find(base, name))
            growth.base = *b;
        if (const ProgramFigures* l = Find(last, name))
            growth.last = *l;
        if (growth.base && !growth.last)
            growth.faults.push_back(Narrow(name) + " ran at the base but not at the end");
        if (growth.base && growth.last && growth.last->processes > growth.base->processes)
            growth.faults.push_back(Narrow(name) + " runs in " +
                                    std::to_string(growth.last->processes) + " processes, " +
                                    std::to_string(growth.base->processes) + " at the base");
        for (size_t f = 0; f < kFigureCount; ++f) {
            if (!growth.base || !growth.last || !growth.base->figures[f] ||
                !growth.last->figures[f])
                continue;
            const int64_t grown = static_cast<int64_t>(*growth.last->figures[f]) -
                                  static_cast<int64_t>(*growth.base->figures[f]);
            growth.growth[f] = grown;
            if (grown > 0 && static_cast<uint64_t>(grown) > bounds[f])
                growth.faults.push_back(
                    Narrow(name) + ": " + FigureName(Figure(f)) + " grew by " +
                    Signed(grown, Figure(f)) + ", bound " +
                    Signed(static_cast<int64_t>(bounds[f]), Figure(f)) +
                    (f == kHandles ? KindsGrown(*growth.base, *growth.last) : std::string()));
        }
        result.push_back(std::move(growth));
    }
    return result;
}

bool IsDeath(const ProcessEnd& end) {
    return end.exitCode > kCloseExitCode;
}

std::string FormatValue(Figure figure, const std::optional<uint64_t>& value) {
    if (!value)
        return "n/a";
    return std::to_string(figure == kPrivateBytes ? *value / 1024 : *value);
}

std::string FormatTable(const std::vector<Growth>& growth, const Bounds& bounds, int baseAt,
                        int lastAt) {
    std::string table = "start: after switch " + std::to_string(baseAt) + ", end: after switch " +
                        std::to_string(lastAt) + "; each cell start -> end (growth)\n\n";
    table += "| program | processes";
    for (size_t f = 0; f < kFigureCount; ++f)
        table += std::string(" | ") + FigureName(Figure(f));
    table += " |\n| --- | ---";
    for (size_t f = 0; f < kFigureCount; ++f)
        table += " | ---";
    table += " |\n";

    size_t baseProcesses = 0, lastProcesses = 0;
    for (const Growth& g : growth) {
        const size_t b = g.base ? g.base->processes : 0;
        const size_t l = g.last ? g.last->processes : 0;
        baseProcesses += b;
        lastProcesses += l;
        table += "| " + Narrow(g.name) + " | " + std::to_string(b) + " -> " + std::to_string(l);
        for (size_t f = 0; f < kFigureCount; ++f) {
            const Figure figure = Figure(f);
            const std::optional<uint64_t> none;
            const auto& start = g.base ? g.base->figures[f] : none;
            const auto& end = g.last ? g.last->figures[f] : none;
            table += " | ";
            if (!start && !end) {
                table += "n/a";
                continue;
            }
            table += FormatValue(figure, start) + " -> " + FormatValue(figure, end);
            if (g.growth[f])
                table += " (" + Signed(*g.growth[f], figure) + ")";
        }
        table += " |\n";
    }
    table += "| all | " + std::to_string(baseProcesses) + " -> " + std::to_string(lastProcesses);
    for (size_t f = 0; f < kFigureCount; ++f)
        table += " | ";
    table += " |\n\nbounds of growth:";
    for (size_t f = 0; f < kFigureCount; ++f)
        table += std::string(" ") + FigureName(Figure(f)) + " " +
                 Signed(static_cast<int64_t>(bounds[f]), Figure(f));
    table += "\n";
    for (const Growth& g : growth) {
        for (const std::string& fault : g.faults)
            table += "FAULT: " + fault + "\n";
    }
    return table;
}

} // namespace soak
