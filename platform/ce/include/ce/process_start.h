// Starting a program with a Windows CE command line.
//
// On CE, CreateProcessW's command line holds only the arguments; on Win32
// the child takes the first token of it as its own name. StartProgram
// builds "<image>" <arguments> so the child's lpCmdLine (and MFC's
// m_lpCmdLine) is exactly the CE arguments: "1", "0", a popup kind, "K" or
// nothing.
#pragma once

#include <windows.h>

#include <string>

namespace ce {

// The Win32 command line that gives a child exactly `arguments` (NULL or
// empty: none) as its own command line: the image in quotes, then a space
// and the arguments when there are any.
std::wstring BuildCeCommandLine(const wchar_t* image, const wchar_t* arguments);

struct StartOptions {
    // 0: return as soon as the process exists. Otherwise wait at most this
    // long for the child to become ready (below).
    DWORD readyTimeoutMs = 0;
    // NULL: ready means the child waits for input in its message loop
    // (WaitForInputIdle). A title: ready means, in addition, that a
    // top-level window of the child has this title. Under Wine, a wait
    // with a title asks that window the ready probe (ce/ready_probe.h)
    // instead, which the window must answer.
    const wchar_t* readyWindowTitle = nullptr;
};

struct StartedProgram {
    bool started = false;
    // The wait of StartOptions ended in time (always false without a wait,
    // or when the child ended first).
    bool ready = false;
    // Valid when started: the caller closes hProcess and hThread.
    PROCESS_INFORMATION info = {};

    explicit operator bool() const { return started; }
};

// CreateProcessW of `image` (a path with its extension; rooted paths such
// as "\ResidentFlash\System\Music.exe" resolve on the current drive) with
// the CE `arguments`, no handle inheritance and default flags. Fails with
// ERROR_INVALID_PARAMETER for an empty image or one that holds a quote;
// otherwise GetLastError tells why CreateProcessW failed.
StartedProgram StartProgram(const wchar_t* image, const wchar_t* arguments,
                            const StartOptions& options = {});

// The wait of StartOptions for a program already started (without one):
// true when it became ready within options.readyTimeoutMs, false when the
// bound passed or the program ended first.
bool WaitUntilReady(const PROCESS_INFORMATION& program, const StartOptions& options);

} // namespace ce
