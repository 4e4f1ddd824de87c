#include <ce/process_start.h>

#include <cwchar>

namespace ce {
namespace {

// A top-level window of the process with the title (FindWindowW alone
// could find an earlier instance of the same program).
bool HasWindowTitled(DWORD processId, const wchar_t* title) {
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, title); window != nullptr;
         window = FindWindowExW(nullptr, window, nullptr, title)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId)
            return true;
    }
    return false;
}

} // namespace

bool WaitUntilReady(const PROCESS_INFORMATION& info, const StartOptions& options) {
    const DWORD start = GetTickCount();
    const auto remaining = [&]() -> DWORD {
        const DWORD elapsed = GetTickCount() - start;
        return elapsed >= options.readyTimeoutMs ? 0 : options.readyTimeoutMs - elapsed;
    };
    if (WaitForInputIdle(info.hProcess, options.readyTimeoutMs) != 0)
        return false;
    if (options.readyWindowTitle == nullptr)
        return true;
    constexpr DWORD kPollMs = 10;
    for (;;) {
        if (HasWindowTitled(info.dwProcessId, options.readyWindowTitle))
            return true;
        const DWORD left = remaining();
        if (left == 0)
            return false;
        // The wait on the process doubles as the poll interval and notices
        // a child that ends without ever showing the window.
        if (WaitForSingleObject(info.hProcess, left < kPollMs ? left : kPollMs) == WAIT_OBJECT_0)
            return false;
    }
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
