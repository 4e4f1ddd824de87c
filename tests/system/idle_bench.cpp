// Benchmark: the CPU time the idle unit uses. The unit boots under Wine with
// its stand-ins as the device boots, is left to settle on the main menu,
// and then the CPU time (user and kernel) of each of its processes is taken
// over a window of 60 s. Printed per process and in total as a share of one
// core and as the ratio to the target of 0.5 % of a core; never asserted.
// The Wine server's own time is not the unit's and is not counted. With
// --threads, each thread that used any CPU is listed too, with the module
// and offset it started at, to find what wakes. Beside them, the cost of a
// bare loop that sleeps 10 ms at a time, as the receiver's read thread
// pauses after every read: the price of such a loop on the machine at hand.
//
// Usage: idle_bench [seconds] [--threads]   (default 60 s)
#include "unit_run.h"

#include "common/window_titles.h"

#include "testing/wait.h"

#include <windows.h>

#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 60000;
// The boot's own timers (the traffic shell's first scan, the decoder's
// look-up, the main menu's button unlock) run out well within this.
constexpr DWORD kSettleMs = 10000;
constexpr double kTargetShareOfCore = 0.005;

const wchar_t kDebugLog[] = L"D:\\TEMP\\idle_bench.log";

// 100 ns units of a FILETIME as one number.
ULONGLONG Ticks(const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

ULONGLONG NowTicks() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return Ticks(now);
}

std::wstring FileNameOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring ImageName(HANDLE process) {
    wchar_t path[MAX_PATH];
    DWORD size = MAX_PATH;
    if (!QueryFullProcessImageNameW(process, 0, path, &size))
        return L"?";
    return FileNameOf(path);
}

// CPU time of a thread so far, in 100 ns units.
bool ThreadCpu(DWORD threadId, ULONGLONG& cpu) {
    HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, threadId);
    if (thread == nullptr)
        return false;
    FILETIME created, exited, kernel, user;
    const bool ok = GetThreadTimes(thread, &created, &exited, &kernel, &user) != 0;
    CloseHandle(thread);
    if (ok)
        cpu = Ticks(kernel) + Ticks(user);
    return ok;
}

// Where a thread started, as "module+offset", from its start address and
// the modules of its process.
std::wstring StartOf(DWORD processId, DWORD threadId) {
    using QueryThread = LONG(WINAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);
    static const auto query = reinterpret_cast<QueryThread>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationThread")));
    constexpr ULONG kWin32StartAddress = 9; // ThreadQuerySetWin32StartAddress
    HANDLE thread = OpenThread(THREAD_QUERY_INFORMATION, FALSE, threadId);
    if (thread == nullptr || query == nullptr)
        return L"?";
    ULONG_PTR start = 0;
    const LONG status = query(thread, kWin32StartAddress, &start, sizeof start, nullptr);
    CloseHandle(thread);
    if (status != 0)
        return L"?";
    HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    wchar_t text[MAX_PATH + 32];
    std::swprintf(text, MAX_PATH + 32, L"0x%08lx", static_cast<unsigned long>(start));
    std::wstring where = text;
    if (modules == INVALID_HANDLE_VALUE)
        return where;
    MODULEENTRY32W module = {};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(modules, &module); more;
         more = Module32NextW(modules, &module)) {
        const auto base = reinterpret_cast<ULONG_PTR>(module.modBaseAddr);
        if (start >= base && start < base + module.modBaseSize) {
            std::swprintf(text, MAX_PATH + 32, L"%ls+0x%lx", module.szModule,
                          static_cast<unsigned long>(start - base));
            where = text;
            break;
        }
    }
    CloseHandle(modules);
    return where;
}

struct ThreadSample {
    DWORD processId;
    ULONGLONG cpu;
};

// Every thread of the given processes with its CPU time so far.
std::map<DWORD, ThreadSample> SampleThreads(const std::vector<DWORD>& processIds) {
    std::map<DWORD, ThreadSample> threads;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return threads;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (std::find(processIds.begin(), processIds.end(), entry.th32OwnerProcessID) ==
            processIds.end())
            continue;
        ULONGLONG cpu = 0;
        if (ThreadCpu(entry.th32ThreadID, cpu))
            threads[entry.th32ThreadID] = {entry.th32OwnerProcessID, cpu};
    }
    CloseHandle(snapshot);
    return threads;
}

struct SleepLoop {
    DWORD windowMs;
    ULONGLONG cpu = 0;
};

DWORD WINAPI SleepLoopBody(void* parameter) {
    auto* loop = static_cast<SleepLoop*>(parameter);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < loop->windowMs)
        Sleep(10);
    FILETIME created, exited, kernel, user;
    if (GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user))
        loop->cpu = Ticks(kernel) + Ticks(user);
    return 0;
}

// Sleeps 10 ms at a time for the window, on a thread of its own, and
// returns that thread's CPU time: the price of a wake on this machine.
ULONGLONG SleepLoopCpu(DWORD windowMs) {
    SleepLoop loop{windowMs};
    HANDLE thread = CreateThread(nullptr, 0, SleepLoopBody, &loop, 0, nullptr);
    if (thread == nullptr) {
        Sleep(windowMs);
        return 0;
    }
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return loop.cpu;
}

double ShareOfCore(ULONGLONG cpu, ULONGLONG wall) {
    return wall == 0 ? 0.0 : static_cast<double>(cpu) / static_cast<double>(wall);
}

void PrintRow(const std::wstring& name, DWORD id, ULONGLONG cpu, ULONGLONG wall,
              const std::wstring& where = L"") {
    const double share = ShareOfCore(cpu, wall);
    std::printf("%-28ls %6lu %10.1f %10.3f %8.2f  %ls\n", name.c_str(),
                static_cast<unsigned long>(id), static_cast<double>(cpu) / 1e4, 100.0 * share,
                share / kTargetShareOfCore, where.c_str());
}

std::wstring ProcessName(DWORD id) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr)
        return L"?";
    const std::wstring name = ImageName(process);
    CloseHandle(process);
    return name;
}

} // namespace

int main(int argc, char** argv) {
    int seconds = 60;
    bool threads = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0)
            threads = true;
        else
            seconds = std::max(1, std::atoi(argv[i]));
    }

    system_test::EmptyDataStorage();
    system_test::UnitRun unit(kDebugLog);
    if (!unit.Start() ||
        !test_support::WaitFor([] { return system_test::IsShown(title::MAINSCREEN); },
                               kBootLimitMs)) {
        std::fprintf(stderr, "the unit did not boot to the main menu\n");
        return 1;
    }
    Sleep(kSettleMs);

    // Each process's CPU time is the sum of its threads': Wine's
    // GetProcessTimes does not add up the threads of another process.
    const std::vector<DWORD> before = unit.ProcessIds();
    const std::map<DWORD, ThreadSample> threadsAtStart = SampleThreads(before);
    const ULONGLONG wallAtStart = NowTicks();
    const ULONGLONG sleepLoop = SleepLoopCpu(static_cast<DWORD>(seconds) * 1000);
    std::vector<DWORD> ids = unit.ProcessIds();
    for (DWORD id : before) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    const std::map<DWORD, ThreadSample> threadsAtEnd = SampleThreads(ids);
    const ULONGLONG wall = NowTicks() - wallAtStart;
    if (threadsAtEnd.empty()) {
        std::fprintf(stderr, "no thread of the unit could be measured\n");
        return 1;
    }

    // A thread that started meanwhile counts from 0; one that ended is lost.
    std::map<DWORD, ULONGLONG> processCpu;
    std::map<DWORD, ULONGLONG> threadCpu;
    for (const auto& [id, end] : threadsAtEnd) {
        const auto start = threadsAtStart.find(id);
        const ULONGLONG cpu = end.cpu - (start != threadsAtStart.end() ? start->second.cpu : 0);
        threadCpu[id] = cpu;
        processCpu[end.processId] += cpu;
    }
    std::map<DWORD, std::wstring> names;
    for (const auto& [id, cpu] : processCpu)
        names[id] = ProcessName(id);

    std::printf("idle unit over %d s (after %lu s on the main menu), CPU time per process\n",
                seconds, static_cast<unsigned long>(kSettleMs / 1000));
    std::printf("%-28s %6s %10s %10s %8s\n", "process", "id", "cpu ms", "% of core", "/ 0.5 %");
    ULONGLONG total = 0;
    for (const auto& [id, cpu] : processCpu) {
        total += cpu;
        PrintRow(names[id], id, cpu, wall);
    }
    PrintRow(L"total", 0, total, wall);
    // What one thread that sleeps 10 ms at a time costs on this machine:
    // the least each of the unit's 10 ms loops costs.
    PrintRow(L"(a bare 10 ms sleep loop)", 0, sleepLoop, wall);

    if (threads) {
        std::printf("\nthreads that used CPU\n%-28s %6s %10s %10s %8s  started at\n", "process",
                    "thread", "cpu ms", "% of core", "/ 0.5 %");
        for (const auto& [id, cpu] : threadCpu) {
            if (cpu == 0)
                continue;
            const DWORD process = threadsAtEnd.at(id).processId;
            PrintRow(names[process], id, cpu, wall, StartOf(process, id));
        }
    }
    unit.End();
    return 0;
}
