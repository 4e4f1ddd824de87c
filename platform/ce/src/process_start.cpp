#include <ce/process_start.h>

#include <ce/ready_probe.h>

#include <cwchar>

namespace ce {
namespace {

constexpr DWORD kPollMs = 10;

// A top-level window of the process with the title (FindWindowW alone
// could find an earlier instance of the same program).
HWND WindowTitled(DWORD processId, const wchar_t* title) {
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, title); window != nullptr;
         window = FindWindowExW(nullptr, window, nullptr, title)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId)
            return window;
    }
    return nullptr;
}

// Wine's WaitForInputIdle leaves a handle of the child's idle event in the
// caller on every call; elsewhere it costs nothing.
bool IdleWaitLeavesAHandle() {
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

class Bound {
  public:
    explicit Bound(DWORD limitMs) : m_start(GetTickCount()), m_limitMs(limitMs) {}
    DWORD Remaining() const {
        const DWORD elapsed = GetTickCount() - m_start;
        return elapsed >= m_limitMs ? 0 : m_limitMs - elapsed;
    }
    DWORD NextPoll() const {
        const DWORD left = Remaining();
        return left < kPollMs ? left : kPollMs;
    }

  private:
    DWORD m_start;
    DWORD m_limitMs;
};

// The child idles in its message loop, then a window of it has the title.
bool WaitForIdleAndWindow(const PROCESS_INFORMATION& info, const wchar_t* title,
                          const Bound& bound) {
    if (WaitForInputIdle(info.hProcess, bound.Remaining()) != 0)
        return false;
    if (title == nullptr)
        return true;
    for (;;) {
        if (WindowTitled(info.dwProcessId, title))
            return true;
        if (bound.Remaining() == 0)
            return false;
        // The wait on the process doubles as the poll interval and notices
        // a child that ends without ever showing the window.
        if (WaitForSingleObject(info.hProcess, bound.NextPoll()) == WAIT_OBJECT_0)
            return false;
    }
}

// A window of the child has the title and answered the ready probe from
// its message loop. Messages sent to this thread are served meanwhile, as
// WaitForInputIdle does: a child may send to its starter while it starts.
bool WaitForProbeAnswer(const PROCESS_INFORMATION& info, const wchar_t* title, const Bound& bound) {
    const ReadyQuestion question;
    if (!question.Valid())
        return false;
    const HANDLE handles[] = {question.Answer(), info.hProcess};
    HWND probed = nullptr;
    bool ready = false;
    for (;;) {
        // Probed once it has the title, and again should it be replaced.
        if (probed == nullptr || !IsWindow(probed)) {
            probed = WindowTitled(info.dwProcessId, title);
            if (probed != nullptr && !question.PostTo(probed))
                probed = nullptr;
        }
        if (bound.Remaining() == 0)
            break;
        const DWORD result =
            MsgWaitForMultipleObjects(2, handles, FALSE, bound.NextPoll(), QS_SENDMESSAGE);
        if (result == WAIT_OBJECT_0) {
            ready = true;
            break;
        }
        if (result == WAIT_OBJECT_0 + 2) {
            // Delivers the sent messages; posted ones stay queued.
            MSG message;
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        } else if (result != WAIT_TIMEOUT) {
            break; // the child ended, or the wait failed
        }
    }
    return ready;
}

} // namespace

bool WaitUntilReady(const PROCESS_INFORMATION& info, const StartOptions& options) {
    const Bound bound(options.readyTimeoutMs);
    if (options.readyWindowTitle != nullptr && IdleWaitLeavesAHandle())
        return WaitForProbeAnswer(info, options.readyWindowTitle, bound);
    return WaitForIdleAndWindow(info, options.readyWindowTitle, bound);
}

std::wstring BuildCeCommandLine(const wchar_t* image, const wchar_t* arguments) {
    std::wstring commandLine = L"\"";
    commandLine += image != nullptr ? image : L"";
    commandLine += L'"';
    if (arguments != nullptr && *arguments != L'\0') {
        commandLine += L' ';
        commandLine += arguments;
    }
    return commandLine;
}

StartedProgram StartProgram(const wchar_t* image, const wchar_t* arguments,
                            const StartOptions& options) {
    StartedProgram program;
    if (image == nullptr || *image == L'\0' || std::wcschr(image, L'"') != nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return program;
    }
    // CreateProcessW may write into the command line, so it gets a copy.
    std::wstring commandLine = BuildCeCommandLine(image, arguments);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(image, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &program.info))
        return program;
    program.started = true;
    if (options.readyTimeoutMs != 0)
        program.ready = WaitUntilReady(program.info, options);
    return program;
}

} // namespace ce
