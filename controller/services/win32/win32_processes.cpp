#include "services/win32/win32_processes.h"

#include "launcher/launch_table.h"

#include "ce/debug.h"
#include "ce/process_start.h"

#include <cwchar>

namespace controller {
namespace {

// Milliseconds of the performance counter: the tick count moves in steps
// of about 16 ms here, as much as a short wait's margin.
uint64_t NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<uint64_t>(now.QuadPart) * 1000 / static_cast<uint64_t>(frequency.QuadPart);
}

} // namespace

Win32Processes::~Win32Processes() {
    AwaitLaunchAside();
    ForgetLastStart();
}

bool Win32Processes::Launch(const wchar_t* image, const wchar_t* arguments) {
    ForgetLastStart();
    m_lastStartAskedAt = NowMs();
    ce::StartedProgram started = ce::StartProgram(image, arguments);
    if (!started) {
        NKDbgPrintfW(L"\nCreateProcess %ls failed: %lu\n", image, GetLastError());
        return false;
    }
    JoinProgramJob(started.info.hProcess, image);
    CloseHandle(started.info.hThread);
    m_lastStart = started.info;
    m_lastStart.hThread = nullptr;
    return true;
}

void Win32Processes::WaitForStart(const wchar_t* windowTitle, uint32_t waitMs) {
    if (m_lastStart.hProcess == nullptr) {
        ::Sleep(waitMs);
        return;
    }
    if (windowTitle) {
        ce::StartOptions ready;
        ready.readyTimeoutMs = kWindowReadyLimitMs;
        ready.readyWindowTitle = windowTitle;
        ce::WaitUntilReady(m_lastStart, ready);
    }
    const uint64_t waited = NowMs() - m_lastStartAskedAt;
    if (waited < waitMs)
        ::Sleep(static_cast<DWORD>(waitMs - waited));
    ForgetLastStart();
}

void Win32Processes::LaunchAside(const wchar_t* image, const wchar_t* arguments) {
    AwaitLaunchAside();
    auto start = std::make_unique<AsideStart>();
    start->image = image;
    start->arguments = arguments ? arguments : L"";
    start->job = JobFor(image);
    m_asideThread =
        CreateThread(nullptr, 0, &Win32Processes::RunAsideStart, start.get(), 0, nullptr);
    if (m_asideThread == nullptr) {
        NKDbgPrintfW(L"\nThe start of %ls cannot have a thread: %lu\n", image, GetLastError());
        RunAsideStart(start.get());
    }
    m_aside = std::move(start);
}

bool Win32Processes::AwaitLaunchAside() {
    if (!m_aside)
        return false;
    if (m_asideThread != nullptr) {
        // The thread only creates the process, which returns in bounded time.
        WaitForSingleObject(m_asideThread, INFINITE);
        CloseHandle(m_asideThread);
        m_asideThread = nullptr;
    }
    const AsideStart& start = *m_aside;
    if (!start.started)
        NKDbgPrintfW(L"\nCreateProcess %ls failed: %lu\n", start.image.c_str(), start.startError);
    else if (start.joinError != 0)
        NKDbgPrintfW(L"\n%ls cannot join the programs' job: %lu\n", start.image.c_str(),
                     start.joinError);
    const bool started = start.started;
    m_aside.reset();
    return started;
}

DWORD WINAPI Win32Processes::RunAsideStart(void* param) {
    AsideStart& start = *static_cast<AsideStart*>(param);
    ce::StartedProgram started = ce::StartProgram(start.image.c_str(), start.arguments.c_str());
    if (!started) {
        start.startError = GetLastError();
        return 0;
    }
    start.started = true;
    if (start.job != nullptr && !AssignProcessToJobObject(start.job, started.info.hProcess))
        start.joinError = GetLastError();
    CloseHandle(started.info.hThread);
    CloseHandle(started.info.hProcess);
    return 0;
}

void Win32Processes::ForgetLastStart() {
    if (m_lastStart.hProcess != nullptr)
        CloseHandle(m_lastStart.hProcess);
    m_lastStart = {};
}

HANDLE Win32Processes::JobFor(const wchar_t* image) {
    // The factory program is started to go on after the controller ends.
    if (wcscmp(image, launcher::program::kFactory.image) == 0)
        return nullptr;
    if (!m_programJob) {
        m_programJob = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!m_programJob ||
            !SetInformationJobObject(m_programJob, JobObjectExtendedLimitInformation, &limits,
                                     sizeof limits)) {
            NKDbgPrintfW(L"\nThe programs' job cannot be made: %lu\n", GetLastError());
            if (m_programJob)
                CloseHandle(m_programJob);
            m_programJob = nullptr;
        }
    }
    return m_programJob;
}

void Win32Processes::JoinProgramJob(HANDLE process, const wchar_t* image) {
    HANDLE job = JobFor(image);
    if (job && !AssignProcessToJobObject(job, process))
        NKDbgPrintfW(L"\n%ls cannot join the programs' job: %lu\n", image, GetLastError());
}

bool Win32Processes::EndProcessOf(const wchar_t* title, uint32_t exitCode) {
    HWND hwnd = FindWindowW(nullptr, title);
    DWORD processId = 0;
    if (!hwnd || !GetWindowThreadProcessId(hwnd, &processId) || processId == 0)
        return false;
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
    if (!process) {
        NKDbgPrintfW(L"\nOpenProcess of %ls failed: %lu\n", title, GetLastError());
        return false;
    }
    const bool ended = TerminateProcess(process, exitCode) != 0;
    if (!ended)
        NKDbgPrintfW(L"\nTerminateProcess of %ls failed: %lu\n", title, GetLastError());
    CloseHandle(process);
    return ended;
}

bool Win32Processes::CloseAndAwaitEnd(const wchar_t* title, const std::function<void()>& close,
                                      uint32_t limitMs) {
    // The process is taken before its close request: once its window is
    // gone, nothing names it any more.
    HANDLE process = nullptr;
    const HWND hwnd = FindWindowW(nullptr, title);
    DWORD processId = 0;
    if (hwnd && GetWindowThreadProcessId(hwnd, &processId) && processId != 0) {
        process = OpenProcess(SYNCHRONIZE, FALSE, processId);
        if (!process)
            NKDbgPrintfW(L"\nOpenProcess of %ls failed: %lu\n", title, GetLastError());
    }
    close();
    if (!hwnd)
        return true;
    if (!process)
        return false;
    const DWORD start = GetTickCount();
    bool ended = false;
    for (;;) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= limitMs)
            break;
        const DWORD result =
            MsgWaitForMultipleObjects(1, &process, FALSE, limitMs - waited, QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) {
            ended = true;
            break;
        }
        if (result != WAIT_OBJECT_0 + 1) {
            NKDbgPrintfW(L"\nWaiting for %ls failed: %lu\n", title, GetLastError());
            break;
        }
        // Delivers the messages sent to this thread; posted ones stay queued.
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(process);
    return ended;
}

} // namespace controller
