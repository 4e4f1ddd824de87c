#include "testing/gui_program_test.h"

#include "testing/pixels.h"

#include "common/message_names.h"
#include "common/window_titles.h"

#include <ce/ready_probe.h>

namespace test_support {

GuiProgramTest::GuiProgramTest(const GuiProgramUnderTest& program)
    : m_program(program), m_controller(ipc::title::CONTROLLER) {}

void GuiProgramTest::SetUp() {
    ASSERT_EQ(FindWindowW(nullptr, m_program.title), nullptr)
        << "a window of an earlier run is still there";
    m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    m_controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
    ASSERT_NE(m_controller.Handle(), nullptr);
}

void GuiProgramTest::TearDown() {
    m_process.reset();
    WaitUntilGone(m_program.title);
}

void GuiProgramTest::Start(const wchar_t* arguments) {
    const size_t inits = m_program.initCode < 0 ? 0 : Count(m_program.initCode);
    m_process = std::make_unique<StartedProcess>(m_program.image, arguments);
    ASSERT_TRUE(m_process->Started());
    m_frame = WaitForWindow(m_program.title);
    ASSERT_NE(m_frame, nullptr);
    // The init code is posted at the end of the frame's creation, after
    // the screen was built.
    if (m_program.initCode >= 0) {
        ASSERT_TRUE(WaitFor([&] { return Count(m_program.initCode) > inits; }));
    }
    if (m_program.viewId != 0) {
        ASSERT_TRUE(WaitFor([&] { return (m_view = GetDlgItem(m_frame, m_program.viewId)); }));
    }
}

std::vector<PeerWindow::Message> GuiProgramTest::Posts() const {
    std::vector<PeerWindow::Message> posts;
    for (const PeerWindow::Message& m : m_controller.Received()) {
        if (m.message == m_guiToController)
            posts.push_back(m);
    }
    return posts;
}

size_t GuiProgramTest::Count(uint32_t code, LPARAM value) const {
    size_t count = 0;
    for (const PeerWindow::Message& m : Posts())
        count += m.wParam == code && m.lParam == value;
    return count;
}

bool GuiProgramTest::WaitForPost(uint32_t code, LPARAM value, DWORD limitMs) const {
    const size_t before = Count(code, value);
    return WaitFor([&] { return Count(code, value) > before; }, limitMs);
}

void GuiProgramTest::Tap(POINT at) {
    const LPARAM position = MAKELPARAM(at.x, at.y);
    ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONDOWN, MK_LBUTTON, position));
    ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONUP, 0, position));
}

// The program's loop took the probe, and with it every message queued
// before the probe was posted.
void GuiProgramTest::AwaitLoop() {
    const ce::ReadyQuestion question;
    ASSERT_TRUE(question.Valid());
    ASSERT_TRUE(question.PostTo(m_frame));
    ASSERT_TRUE(WaitFor([&] { return question.Answered(); })) << "the frame's loop did not answer";
}

void GuiProgramTest::Settle() {
    // A sent message is delivered ahead of the posted ones still queued, so
    // its answer says nothing about them; a posted probe is taken after
    // them from the one queue of the program's UI thread, which the view
    // and the frame share.
    ASSERT_EQ(GetWindowThreadProcessId(m_view != nullptr ? m_view : m_frame, nullptr),
              GetWindowThreadProcessId(m_frame, nullptr));
    ASSERT_NO_FATAL_FAILURE(AwaitLoop());
    // The view tells the frame of its taps by posts made while it handled
    // them, queued behind the first probe: a second one waits for those.
    ASSERT_NO_FATAL_FAILURE(AwaitLoop());
    // What the program posted to this thread's windows meanwhile is queued
    // before the answer was given: handled here, so counts include it.
    PumpFor(0);
}

void GuiProgramTest::FromController(WPARAM wParam, LPARAM lParam) {
    ASSERT_TRUE(PostMessageW(m_frame, m_controllerToGui, wParam, lParam));
}

void GuiProgramTest::ShowOnScreen() {
    ShowWindow(m_frame, SW_SHOW);
    SetWindowPos(m_frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ASSERT_TRUE(WaitUntilVisible(m_frame));
    RedrawWindow(m_view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool GuiProgramTest::ScreenShows(POINT at, COLORREF colour, DWORD limitMs) const {
    return WaitFor([&] { return ScreenPixel(at) == colour; }, limitMs);
}

} // namespace test_support
