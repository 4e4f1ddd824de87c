// A hidden top-level window with a fixed title that records what reaches
// it: the messages a test names, and every WM_COPYDATA with its bytes.
// It belongs to the thread that creates it, which must pump messages
// (PumpMessagesUntil) for sends from other threads and processes to land.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace test_support {

struct ReceivedMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    // WM_COPYDATA only.
    ULONG_PTR code = 0;
    std::vector<uint8_t> bytes;
};

class RecordingWindow {
  public:
    // Records the messages in `watched` and WM_COPYDATA.
    RecordingWindow(const wchar_t* title, std::set<UINT> watched);
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    const std::vector<ReceivedMessage>& received() const { return m_received; }
    void clear() { m_received.clear(); }

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    std::set<UINT> m_watched;
    std::vector<ReceivedMessage> m_received;
};

// Dispatches this thread's messages until `done` holds or timeoutMs
// passed, checking `done` after every message and every few milliseconds;
// returns whether it held.
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs);

} // namespace test_support
