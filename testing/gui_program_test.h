// The fixture of a GUI program under test on its own, with a window
// "CONTROLLER" of the test in place of the controller: the messages
// registered, the program started from the device image, its window, its
// view and its init code waited for; what the controller got counted,
// taps on the view, controller codes posted to the frame, and the screen
// sampled.
#pragma once

#include "testing/peer_window.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>

namespace test_support {

// What tells one program under test from another.
struct GuiProgramUnderTest {
    const wchar_t* image; // path on the device image
    const wchar_t* title; // its frame's title
    UINT viewId;          // its view's control id on the frame; 0 when it has none
    int initCode;         // posted to the controller once its screen is built; -1 none
};

class GuiProgramTest : public ::testing::Test {
  protected:
    explicit GuiProgramTest(const GuiProgramUnderTest& program);

    // Checks that no window of an earlier run has the program's title and
    // registers the messages.
    void SetUp() override;
    // Ends the program if it still runs and waits until its window is gone.
    void TearDown() override;

    // Starts the program with these arguments (nullptr: none) and waits for
    // its frame, its view and a new init code.
    void Start(const wchar_t* arguments = L"1");

    // How often the controller got this code with this value.
    size_t Count(uint32_t code, LPARAM value = 0) const;
    // Everything the program posted to the controller, in order.
    std::vector<PeerWindow::Message> Posts() const;
    // Waits for one more of this code than there is now.
    bool WaitForPost(uint32_t code, LPARAM value = 0, DWORD limitMs = kLimitMs) const;

    // A finger press and release at a point of the view.
    void Tap(POINT at);
    // Returns once the view and the frame have handled what was posted to
    // them so far (the taps, the controller codes), the frame what the view
    // posted it for them (its button and release notices), and this thread
    // has taken what the program posted to the test's windows meanwhile.
    // The frame must answer the ready probe (ce/ready_probe.h), as every
    // CGuiFrame does.
    void Settle();
    // Posts a controller-to-GUI code to the frame.
    void FromController(WPARAM wParam, LPARAM lParam);
    // Brings the frame to the top of the screen and redraws its view.
    void ShowOnScreen();
    bool ScreenShows(POINT at, COLORREF colour, DWORD limitMs = kLimitMs) const;

    const GuiProgramUnderTest m_program;
    PeerWindow m_controller;
    std::unique_ptr<StartedProcess> m_process;
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
    UINT m_guiToController = 0;
    UINT m_controllerToGui = 0;

  private:
    // Posts the ready probe to the frame and waits for its answer.
    void AwaitLoop();
};

} // namespace test_support
