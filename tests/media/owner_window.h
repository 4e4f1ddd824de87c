// A small owner window for the media library: it records the library's
// notices (and writes each into the engine's log, so one log shows
// commands, events and notices in the order they happened).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace mediatest {

struct Notice {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::wstring text; // the subtitle text, copied inside the handler
};

class OwnerWindow {
  public:
    OwnerWindow();
    ~OwnerWindow();

    HWND Hwnd() const { return m_hwnd; }
    const std::vector<Notice>& Notices() const { return m_notices; }
    void ClearNotices() { m_notices.clear(); }
    int Count(UINT message) const;
    // Runs inside the handler of each notice (for example to read the
    // library's state at that moment).
    void OnNotice(std::function<void(const Notice&)> hook) { m_hook = std::move(hook); }

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    std::vector<Notice> m_notices;
    std::function<void(const Notice&)> m_hook;
};

// The log line of a notice: "notice 84042 3 180", "notice 84039".
std::wstring NoticeLine(const Notice& notice);

// The top-level windows of this thread.
std::vector<HWND> ThreadWindows();

// Handles this thread's messages until done() holds or timeoutMs passes;
// true when done() held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 10000);
// Handles what is queued now, without waiting.
void PumpPending();

} // namespace mediatest
