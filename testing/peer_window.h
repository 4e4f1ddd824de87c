// A top-level window of the test with a fixed title, standing in for a peer
// of the program under test (the controller, the navigation), recording
// every message it gets in a range of interest: the registered ones and
// the fixed numbers of the unit's protocol, and the codes (dwData) of the
// WM_COPYDATA records it is sent. Hidden, or shown grey over the
// whole 800x480 screen, as the navigation's map is.
#pragma once

#include <windows.h>

#include <vector>

namespace test_support {

class PeerWindow {
  public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    enum class Look { Hidden, FullScreen };
    // The grey a shown window is painted (the stock grey brush).
    static constexpr COLORREF kShownColour = RGB(128, 128, 128);

    explicit PeerWindow(const wchar_t* title, Look look = Look::Hidden);
    ~PeerWindow();
    PeerWindow(const PeerWindow&) = delete;
    PeerWindow& operator=(const PeerWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    const std::vector<Message>& Received() const { return m_received; }
    bool Got(UINT message, WPARAM wParam) const;
    bool WaitFor(UINT message, WPARAM wParam, DWORD limitMs) const;
    // How many WM_COPYDATA records with this code it has got.
    size_t CopyCount(ULONG_PTR code) const;
    // Puts the window in the foreground and waits until it is there.
    bool BringToForeground() const;

  private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND m_hwnd = nullptr;
    std::vector<Message> m_received;
    std::vector<ULONG_PTR> m_copies;
};

} // namespace test_support
