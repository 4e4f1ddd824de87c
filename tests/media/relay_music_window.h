// A stand-in for the music program's window in the test's own process:
// titled "MUSIC_WINDOW", it speaks to the controller as the music program
// does and records what the controller sends it, the channel posts and
// the WM_COPYDATA records on the controller's channel.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace relaytest {

struct Received {
    bool isCopy;
    // "CONTROLLER_TO_GUI_MSG": wParam and lParam (channel and code).
    WPARAM wParam;
    LPARAM lParam;
    // WM_COPYDATA: the code and the payload's bytes.
    uint32_t code;
    std::vector<uint8_t> bytes;
};

class RelayMusicWindow {
  public:
    RelayMusicWindow();
    ~RelayMusicWindow();
    RelayMusicWindow(const RelayMusicWindow&) = delete;
    RelayMusicWindow& operator=(const RelayMusicWindow&) = delete;

    HWND Hwnd() const { return m_hwnd; }
    const std::vector<Received>& Messages() const { return m_received; }
    void Clear() { m_received.clear(); }

    // To the window "CONTROLLER": a code posted or sent with
    // "GUI_TO_CONTROLLER_MSG", or a record by WM_COPYDATA on that channel
    // (sent, answered at most after `kSendLimitMs`).
    bool PostToController(WPARAM code, LPARAM argument);
    bool SendToController(WPARAM code, LPARAM argument);
    bool CopyToController(uint32_t code, const void* data, uint32_t size);

    static constexpr UINT kSendLimitMs = 10000;

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
    UINT m_guiToController = 0;
    UINT m_controllerToGui = 0;
    std::vector<Received> m_received;
};

// Handles this thread's messages until done() holds or limitMs passed; true
// when done() held.
bool PumpUntil(const std::function<bool()>& done, DWORD limitMs);

} // namespace relaytest
