#include "peer_processes.h"
#include "peer_protocol.h"
#include "recording_window.h"

#include <ce/process_start.h>

#include <fstream>

namespace messaging_peer {
namespace {

constexpr DWORD kStartTimeoutMs = 10000;
constexpr DWORD kCloseTimeoutMs = 5000;

BOOL CALLBACK PostClose(HWND hwnd, LPARAM) {
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    return TRUE;
}

std::string NarrowPath(const std::wstring& path) {
    std::string out;
    for (wchar_t c : path)
        out += static_cast<char>(c);
    return out;
}

} // namespace

PeerProcesses::PeerProcesses()
    : m_logPath(L"D:\\TEMP\\messaging_peers_" + std::to_wstring(GetCurrentProcessId()) + L".log") {
    DeleteFileW(m_logPath.c_str());
}

PeerProcesses::~PeerProcesses() {
    for (Process& process : m_processes) {
        // WM_CLOSE to the peer's windows ends it; one that hangs is ended.
        const PROCESS_INFORMATION& pi = process.info;
        if (!process.hangs)
            EnumThreadWindows(pi.dwThreadId, PostClose, 0);
        if (process.hangs || WaitForSingleObject(pi.hProcess, kCloseTimeoutMs) != WAIT_OBJECT_0)
            TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, kCloseTimeoutMs);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    DeleteFileW(m_logPath.c_str());
}

bool PeerProcesses::Start(const wchar_t* title, bool hang) {
    std::wstring arguments = std::wstring(title) + L" " + m_logPath;
    if (hang)
        arguments += L" hang";
    ce::StartOptions options;
    options.readyTimeoutMs = kStartTimeoutMs;
    options.readyWindowTitle = title;
    ce::StartedProgram program = ce::StartProgram(kImage, arguments.c_str(), options);
    if (!program)
        return false;
    m_processes.push_back({program.info, hang});
    return program.ready;
}

std::vector<std::string> PeerProcesses::Lines() const {
    std::vector<std::string> lines;
    std::ifstream log(NarrowPath(m_logPath));
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

bool PeerProcesses::WaitForLine(const std::function<bool(const std::string&)>& match,
                                DWORD timeoutMs) const {
    return test_support::PumpMessagesUntil(
        [&] {
            for (const std::string& line : Lines())
                if (match(line))
                    return true;
            return false;
        },
        timeoutMs);
}

void PeerProcesses::ClearLog() {
    HANDLE log = CreateFileW(m_logPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log != INVALID_HANDLE_VALUE)
        CloseHandle(log);
}

} // namespace messaging_peer
