// The controller with the stand-ins: it starts the main menu and the
// settings program, caches their windows, and the switch codes a GUI
// posts show and hide the right windows, seen from outside.
#include "program_test_support.h"

#include "testing/logs.h"
#include "testing/pixels.h"
#include "testing/process.h"
#include "testing/wait.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace launcher_test;
using namespace test_support;
namespace g2c = ipc::gui_to_controller;

const wchar_t* const kController = L"D:\\ResidentFlash\\System\\Controller.exe";
const std::wstring kSystem = L"D:\\ResidentFlash\\System\\";
const wchar_t* const kDebugLog = L"\\TEMP\\launcher_controller.log";
constexpr DWORD kLimitMs = 20000;

bool Visible(const wchar_t* title) {
    HWND hwnd = FindWindowW(nullptr, title);
    return hwnd && IsWindowVisible(hwnd);
}

class ControllerSwitchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EndUnitPrograms();
        for (const wchar_t* log : {L"Setting", L"Music"})
            ClearLog(log);
        DeleteFileW(kDebugLog);
        DeleteFileW(storage::kConfigFile);
        // The music program as the stub while it is not built.
        m_music = std::make_unique<StubCopy>(kSystem + L"Music.exe");

        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kDebugLog);
        m_controller = std::make_unique<StartedProcess>(kController, nullptr);
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
        ASSERT_TRUE(m_controller->Started());
        m_frame = WaitForWindow(ipc::title::CONTROLLER, kLimitMs);
        ASSERT_NE(m_frame, nullptr);
    }

    void TearDown() override {
        if (m_frame && IsWindow(m_frame)) {
            PostMessageW(m_frame, WM_CLOSE, 0, 0);
            m_controller->WaitForExit(10000);
        }
        // The stand-ins end with the controller; anything else is ended.
        WaitUntilGone(ipc::title::SETTING, 5000);
        EndUnitPrograms();
        m_controller.reset();
        m_music.reset();
    }

    void Post(uint32_t code) { ASSERT_TRUE(PostMessageW(m_frame, m_guiToController, code, 0)); }

    const UINT m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    std::unique_ptr<StubCopy> m_music;
    std::unique_ptr<StartedProcess> m_controller;
    HWND m_frame = nullptr;
};

TEST_F(ControllerSwitchTest, StartsMainMenuAndSettingsAndSwitchesBetweenThem) {
    // Boot: the main menu comes up in front (the start screen), the
    // settings program waits hidden.
    ASSERT_TRUE(WaitFor([] { return Visible(ipc::title::MAINSCREEN); }, kLimitMs))
        << "the main menu is shown once it reports itself";
    ASSERT_NE(WaitForWindow(ipc::title::SETTING, kLimitMs), nullptr);
    EXPECT_FALSE(Visible(ipc::title::SETTING));
    EXPECT_TRUE(LogHas(L"Setting", "start 1"));

    // The settings screen: the record reaches the cached settings window,
    // which comes up; the main menu goes.
    Post(g2c::MAINSCREEN_TO_SETTING);
    EXPECT_TRUE(WaitFor(
        [] { return Visible(ipc::title::SETTING) && !Visible(ipc::title::MAINSCREEN); }, kLimitMs));
    EXPECT_TRUE(WaitForLogLine(L"Setting", "copy 196 204 c2g", kLimitMs));

    // Back: the settings window is told to refresh and hides.
    Post(g2c::SETTING_TO_MAINSCREEN);
    EXPECT_TRUE(WaitFor(
        [] { return Visible(ipc::title::MAINSCREEN) && !Visible(ipc::title::SETTING); }, kLimitMs));
    EXPECT_TRUE(WaitForLogLine(L"Setting", "c2g 139 0", kLimitMs));
}

TEST_F(ControllerSwitchTest, MusicStartsOnceAndStaysHiddenBehindTheMainMenu) {
    ASSERT_TRUE(WaitFor([] { return Visible(ipc::title::MAINSCREEN); }, kLimitMs));

    Post(g2c::MAINSCREEN_TO_MUSIC);
    EXPECT_TRUE(WaitFor(
        [] { return Visible(ipc::title::MUSIC) && !Visible(ipc::title::MAINSCREEN); }, kLimitMs));

    Post(g2c::MUSIC_TO_MAINSCREEN);
    EXPECT_TRUE(WaitFor(
        [] { return Visible(ipc::title::MAINSCREEN) && !Visible(ipc::title::MUSIC); }, kLimitMs));
    HWND music = FindWindowW(nullptr, ipc::title::MUSIC);
    ASSERT_NE(music, nullptr) << "the music program keeps running hidden";

    // Shown again, not started again.
    Post(g2c::MAINSCREEN_TO_MUSIC);
    EXPECT_TRUE(WaitFor([] { return Visible(ipc::title::MUSIC); }, kLimitMs));
    EXPECT_EQ(FindWindowW(nullptr, ipc::title::MUSIC), music);
    if (m_music->Placed()) {
        int starts = 0;
        for (const std::string& line : LogLines(L"Music"))
            starts += line.rfind("start", 0) == 0 ? 1 : 0;
        EXPECT_EQ(starts, 1);
    }
}

} // namespace
