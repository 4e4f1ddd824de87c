#include "process_figures.h"

#include "testing/gdi_objects.h"
#include "testing/handles.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace soak {

namespace {

constexpr DWORD kAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE;
constexpr DWORD kPollMs = 100;

struct HandleCloser {
    void operator()(HANDLE h) const {
        if (h != nullptr && h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

struct JobProcess {
    DWORD id;
    std::wstring name;
    OwnedHandle process;
};

// Every process of the job, opened.
std::vector<JobProcess> JobProcesses(HANDLE job) {
    std::vector<JobProcess> found;
    OwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (snapshot.get() == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        OwnedHandle process(OpenProcess(kAccess, FALSE, entry.th32ProcessID));
        BOOL inJob = FALSE;
        if (process && IsProcessInJob(process.get(), job, &inJob) && inJob)
            found.push_back({entry.th32ProcessID, entry.szExeFile, std::move(process)});
    }
    return found;
}

// Threads per process, from one snapshot.
std::map<DWORD, uint64_t> ThreadsByProcess() {
    std::map<DWORD, uint64_t> threads;
    OwnedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (snapshot.get() == INVALID_HANDLE_VALUE)
        return threads;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more;
         more = Thread32Next(snapshot.get(), &entry))
        ++threads[entry.th32OwnerProcessID];
    return threads;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM counts) {
    DWORD process = 0;
    if (GetWindowThreadProcessId(window, &process) != 0)
        ++(*reinterpret_cast<std::map<DWORD, uint64_t>*>(counts))[process];
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM counts) {
    CountWindow(window, counts);
    EnumChildWindows(window, CountWindow, counts); // every descendant
    return TRUE;
}

// Windows per process: the top-level ones with all their descendants, and
// the message-only windows.
std::map<DWORD, uint64_t> WindowsByProcess() {
    std::map<DWORD, uint64_t> windows;
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&windows));
    for (HWND w = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); w != nullptr;
         w = FindWindowExW(HWND_MESSAGE, w, nullptr, nullptr))
        CountTopLevel(w, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::optional<uint64_t> HandleCount(HANDLE process) {
    DWORD count = 0;
    if (!GetProcessHandleCount(process, &count))
        return std::nullopt;
    return count;
}

std::optional<uint64_t> GuiResources(HANDLE process, DWORD kind) {
    const DWORD count = GetGuiResources(process, kind);
    if (count == 0 && GetLastError() != ERROR_SUCCESS)
        return std::nullopt;
    return count;
}

std::optional<uint64_t> PrivateBytes(HANDLE process, bool pagefileUsage) {
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
        return std::nullopt;
    // Both are the process's private committed bytes; Wine fills in only
    // the older of the two.
    return pagefileUsage ? counters.PagefileUsage : counters.PrivateUsage;
}

std::optional<uint64_t> OwnThreads() {
    const auto threads = ThreadsByProcess();
    const auto at = threads.find(GetCurrentProcessId());
    if (at == threads.end())
        return std::nullopt;
    return at->second;
}

DWORD WINAPI WaitForEvent(void* event) {
    WaitForSingleObject(event, INFINITE);
    return 0;
}

// Makes and frees one object first (the first window of a thread brings
// one of the system's own), then reads `read` of this process, makes
// `count` objects with `make`, reads again and frees them: the figure
// follows when it rose by exactly `count`. `seen` tells what was read.
template <typename Read, typename Make, typename Free>
bool Follows(Read read, size_t count, Make make, Free release, std::string& seen) {
    release(make());
    SetLastError(ERROR_SUCCESS);
    const std::optional<uint64_t> before = read();
    std::vector<decltype(make())> made;
    for (size_t i = 0; i < count; ++i)
        made.push_back(make());
    SetLastError(ERROR_SUCCESS);
    const std::optional<uint64_t> after = read();
    for (auto& object : made)
        release(object);
    auto text = [](const std::optional<uint64_t>& v) {
        return v ? std::to_string(*v) : std::string("a failed call");
    };
    seen = text(before) + " before and " + text(after) + " after making " + std::to_string(count);
    return before && after && *after == *before + count;
}

} // namespace

FigureSources ProbeFigureSources() {
    FigureSources sources;
    HANDLE self = GetCurrentProcess();
    constexpr size_t kObjects = 8;
    std::string seen;
    auto mark = [&](Figure f, bool ok, const std::string& how, const std::string& lacking) {
        sources.available[f] = ok;
        sources.how[f] = ok ? how : "not available: " + lacking + " (" + seen + ")";
    };

    auto event = [] { return CreateEventW(nullptr, TRUE, FALSE, nullptr); };
    auto closeEvent = [](HANDLE h) { CloseHandle(h); };
    std::string countSeen;
    if (Follows([&] { return HandleCount(self); }, kObjects, event, closeEvent, countSeen)) {
        mark(kHandles, true, "GetProcessHandleCount", "");
    } else if (Follows([] { return test_support::OwnHandleCount(); }, kObjects, event, closeEvent,
                       seen)) {
        sources.handlesByValue = true;
        mark(kHandles, true,
             "each handle value asked for (GetProcessHandleCount does not follow events made: " +
                 countSeen + ")",
             "");
    } else {
        seen = countSeen + "; each handle value asked for: " + seen;
        mark(kHandles, false, "",
             "neither GetProcessHandleCount nor asking for each handle value follows events made");
    }

    auto brush = [] { return CreateSolidBrush(RGB(1, 2, 3)); };
    auto freeBrush = [](HBRUSH b) { DeleteObject(b); };
    std::string guiSeen;
    if (Follows([&] { return GuiResources(self, GR_GDIOBJECTS); }, kObjects, brush, freeBrush,
                guiSeen)) {
        mark(kGdiObjects, true, "GetGuiResources", "");
    } else if (Follows([&] { return test_support::GdiHandleTableCount(self); }, kObjects, brush,
                       freeBrush, seen)) {
        sources.gdiFromHandleTable = true;
        mark(kGdiObjects, true,
             "the entries in use of the process's own GDI handle table (GetGuiResources does "
             "not follow brushes made: " +
                 guiSeen + ")",
             "");
    } else {
        seen = guiSeen + "; the handle table: " + seen;
        mark(kGdiObjects, false, "",
             "neither GetGuiResources nor a GDI handle table follows brushes made");
    }

    mark(kUserObjects,
         Follows([&] { return GuiResources(self, GR_USEROBJECTS); }, kObjects,
                 [] { return CreateMenu(); }, [](HMENU m) { DestroyMenu(m); }, seen),
         "GetGuiResources",
         "GetGuiResources does not follow menus made; the windows column counts the USER "
         "objects that matter most");

    // A window of the thread stays meanwhile: the first one brings the
    // system's own input window with it.
    HWND anchor = CreateWindowExW(0, L"STATIC", L"soak probe", WS_POPUP, 0, 0, 1, 1, nullptr,
                                  nullptr, nullptr, nullptr);
    mark(kWindows,
         Follows(
             [] {
                 const auto windows = WindowsByProcess();
                 const auto at = windows.find(GetCurrentProcessId());
                 return std::optional<uint64_t>(at == windows.end() ? 0 : at->second);
             },
             kObjects,
             [] {
                 return CreateWindowExW(0, L"STATIC", L"soak probe", WS_POPUP, 0, 0, 1, 1, nullptr,
                                        nullptr, nullptr, nullptr);
             },
             [](HWND w) { DestroyWindow(w); }, seen),
         "EnumWindows with EnumChildWindows, and the message-only windows",
         "the window enumeration does not follow windows made");
    if (anchor != nullptr)
        DestroyWindow(anchor);

    HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    mark(kThreads,
         go != nullptr && Follows(
                              OwnThreads, 2,
                              [go] {
                                  ResetEvent(go);
                                  return CreateThread(nullptr, 0, WaitForEvent, go, 0, nullptr);
                              },
                              [go](HANDLE t) {
                                  SetEvent(go);
                                  WaitForSingleObject(t, 5000);
                                  CloseHandle(t);
                              },
                              seen),
         "the Toolhelp thread snapshot", "the Toolhelp snapshot does not follow threads made");
    if (go != nullptr)
        CloseHandle(go);

    // Private bytes rise by at least what is committed and written.
    constexpr size_t kBlock = 16u * 1024 * 1024;
    auto follows = [&](bool pagefileUsage) {
        const auto before = PrivateBytes(self, pagefileUsage);
        void* block = VirtualAlloc(nullptr, kBlock, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (block != nullptr)
            std::memset(block, 0x5A, kBlock);
        const auto after = PrivateBytes(self, pagefileUsage);
        if (block != nullptr)
            VirtualFree(block, 0, MEM_RELEASE);
        seen = (before ? std::to_string(*before) : std::string("a failed call")) + " before and " +
               (after ? std::to_string(*after) : std::string("a failed call")) +
               " after committing 16 MiB";
        return block != nullptr && before && after && *after >= *before + kBlock;
    };
    if (follows(false)) {
        mark(kPrivateBytes, true, "GetProcessMemoryInfo's PrivateUsage", "");
    } else {
        const std::string privateSeen = seen;
        sources.privateFromPagefileUsage = follows(true);
        mark(kPrivateBytes, sources.privateFromPagefileUsage,
             "GetProcessMemoryInfo's PagefileUsage (its PrivateUsage does not follow memory "
             "committed: " +
                 privateSeen + ")",
             "neither PrivateUsage nor PagefileUsage follows memory committed");
    }
    return sources;
}

std::vector<ProcessFigures> SampleJob(HANDLE job, const FigureSources& sources) {
    std::vector<ProcessFigures> sample;
    const std::vector<JobProcess> processes = JobProcesses(job);
    const auto threads = ThreadsByProcess();
    const auto windows = WindowsByProcess();
    for (const JobProcess& p : processes) {
        ProcessFigures figures;
        figures.name = p.name;
        figures.processId = p.id;
        HANDLE h = p.process.get();
        auto when = [&](Figure f, std::optional<uint64_t> value) {
            if (sources.available[f])
                figures.figures[f] = value;
        };
        if (!sources.handlesByValue) {
            when(kHandles, HandleCount(h));
        } else if (const auto handles = test_support::HandlesOf(p.id)) {
            when(kHandles, handles->count);
            figures.handleKinds = handles->kinds;
        }
        when(kGdiObjects, sources.gdiFromHandleTable ? test_support::GdiHandleTableCount(h)
                                                     : GuiResources(h, GR_GDIOBJECTS));
        when(kUserObjects, GuiResources(h, GR_USEROBJECTS));
        const auto w = windows.find(p.id);
        when(kWindows, w == windows.end() ? 0 : w->second);
        const auto t = threads.find(p.id);
        if (t != threads.end())
            when(kThreads, t->second);
        when(kPrivateBytes, PrivateBytes(h, sources.privateFromPagefileUsage));
        sample.push_back(std::move(figures));
    }
    return sample;
}

ProcessWatch::ProcessWatch(HANDLE job) : m_job(job) {
    Poll();
    m_thread = std::thread([this] {
        while (!m_stop) {
            Sleep(kPollMs);
            Poll();
        }
    });
}

ProcessWatch::~ProcessWatch() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    for (auto& [id, watched] : m_watched)
        CloseHandle(watched.process);
}

void ProcessWatch::Poll() {
    std::vector<JobProcess> running = JobProcesses(m_job);
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto at = m_watched.begin(); at != m_watched.end();) {
        if (WaitForSingleObject(at->second.process, 0) != WAIT_OBJECT_0) {
            ++at;
            continue;
        }
        DWORD code = 0;
        GetExitCodeProcess(at->second.process, &code);
        m_ends.push_back({at->second.name, at->first, code});
        m_ended.insert(at->first);
        CloseHandle(at->second.process);
        at = m_watched.erase(at);
    }
    for (JobProcess& p : running) {
        const auto known = m_watched.find(p.id);
        if (known != m_watched.end()) {
            // A process just made may be listed before its image's name.
            if (known->second.name.empty())
                known->second.name = p.name;
            continue;
        }
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(p.process.get(), 0) == WAIT_OBJECT_0 &&
            GetExitCodeProcess(p.process.get(), &code)) {
            // Ended since the snapshot; one whose end was taken already
            // may still be listed while a handle to it is open.
            if (m_ended.insert(p.id).second) {
                ++m_started;
                m_ends.push_back({p.name, p.id, code});
            }
            continue;
        }
        ++m_started;
        m_ended.erase(p.id);
        m_watched[p.id] = {p.name, p.process.release()};
    }
}

std::vector<ProcessEnd> ProcessWatch::Ends() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_ends;
}

size_t ProcessWatch::Started() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_started;
}

} // namespace soak
