// The figures of the unit's processes, read from outside them: which of
// them this platform reports truthfully (found by making objects of each
// kind in the soak's own process and seeing the figure follow), a sample
// of every process of the unit's job, and a watch that sees every process
// of the job end and keeps its exit code.
#pragma once

#include "soak_figures.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace soak {

// How each figure is read, found out once at the start.
struct FigureSources {
    std::array<bool, kFigureCount> available{};
    // Per figure, where it comes from or why it is not available.
    std::array<std::string, kFigureCount> how;
    // GDI objects counted in the process's own GDI handle table (Wine
    // keeps one per process, where GetGuiResources answers nothing).
    bool gdiFromHandleTable = false;
    // Handles counted by asking for each handle value, where
    // GetProcessHandleCount answers nothing.
    bool handlesByValue = false;
    // Private bytes as PagefileUsage, where PrivateUsage stays 0.
    bool privateFromPagefileUsage = false;
};

FigureSources ProbeFigureSources();

// Every process of `job` now with its figures.
std::vector<ProcessFigures> SampleJob(HANDLE job, const FigureSources& sources);

// Sees the processes of `job` come and go (polled on a thread of its own,
// often enough for any program of the unit, which all live for seconds at
// least) and keeps how each one ended.
class ProcessWatch {
  public:
    explicit ProcessWatch(HANDLE job);
    ~ProcessWatch();
    ProcessWatch(const ProcessWatch&) = delete;
    ProcessWatch& operator=(const ProcessWatch&) = delete;

    // Every end seen so far.
    std::vector<ProcessEnd> Ends() const;
    // How many processes of the job were seen in all.
    size_t Started() const;

  private:
    void Poll();

    struct Watched {
        std::wstring name;
        HANDLE process;
    };

    HANDLE m_job;
    mutable std::mutex m_lock;
    std::map<DWORD, Watched> m_watched;
    std::vector<ProcessEnd> m_ends;
    std::set<DWORD> m_ended;
    size_t m_started = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace soak
