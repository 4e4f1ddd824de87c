// Starts messaging peers (one process each), waits for their windows, and
// reads the log they share; closes them all at the end.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace messaging_peer {

class PeerProcesses {
  public:
    PeerProcesses();
    ~PeerProcesses();
    PeerProcesses(const PeerProcesses&) = delete;
    PeerProcesses& operator=(const PeerProcesses&) = delete;

    // Starts a peer titled `title` and waits for its window; false when it
    // did not come up.
    bool Start(const wchar_t* title, bool hang = false);

    // The log's lines so far.
    std::vector<std::string> Lines() const;
    // Waits until the log holds a line for which `match` holds, while this
    // thread keeps dispatching its messages; true when one came.
    bool WaitForLine(const std::function<bool(const std::string&)>& match, DWORD timeoutMs) const;
    // Empties the log.
    void ClearLog();

  private:
    std::wstring m_logPath;
    struct Process {
        PROCESS_INFORMATION info;
        bool hangs;
    };
    std::vector<Process> m_processes;
};

} // namespace messaging_peer
