// The controller knows its own window by its handle, not by its title:
// with another window titled "CONTROLLER" above it, what the controller
// sends itself still reaches its own frame, and nothing of it the other
// window.
#include "program_test_support.h"

#include "testing/peer_window.h"
#include "testing/process.h"
#include "testing/wait.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace launcher_test;
using namespace test_support;
namespace g2c = ipc::gui_to_controller;

const wchar_t* const kController = L"D:\\ResidentFlash\\System\\Controller.exe";
constexpr DWORD kLimitMs = 20000;

struct FrameSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindFrame(HWND hwnd, LPARAM parameter) {
    auto* search = reinterpret_cast<FrameSearch*>(parameter);
    wchar_t title[32] = {};
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner == search->processId && GetWindowTextW(hwnd, title, 32) > 0 &&
        lstrcmpW(title, ipc::title::CONTROLLER) == 0) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The window titled "CONTROLLER" that belongs to a process.
HWND FrameOf(DWORD processId) {
    FrameSearch search = {processId, nullptr};
    EnumWindows(FindFrame, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST(ControllerIdentityTest, SelfSendsReachItsOwnFrameNotAWindowOfTheSameTitle) {
    EndUnitPrograms();
    // The start screen is the music: the main menu's start makes the
    // controller ask itself for the switch to the music.
    ipc::SettingsRecord stored;
    stored.nStartMenu = ipc::kStartMusic;
    FILE* file = _wfopen(storage::kConfigFile, L"wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(&stored, 1, sizeof stored, file), sizeof stored);
    std::fclose(file);

    // Another "CONTROLLER", above every window the controller will make.
    PeerWindow other(ipc::title::CONTROLLER);
    ASSERT_NE(other.Handle(), nullptr);
    ASSERT_TRUE(SetWindowPos(other.Handle(), HWND_TOPMOST, 0, 0, 0, 0,
                             SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE));

    StartedProcess controller(kController, nullptr);
    ASSERT_TRUE(controller.Started());
    HWND frame = nullptr;
    ASSERT_TRUE(
        WaitFor([&] { return (frame = FrameOf(GetProcessId(controller.Handle()))); }, kLimitMs));
    ASSERT_NE(WaitForWindow(ipc::title::SETTING, kLimitMs), nullptr) << "the boot is done";

    const UINT guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    ASSERT_TRUE(PostMessageW(frame, guiToController, g2c::MAIN_GUI_INIT, 0));
    EXPECT_NE(WaitForWindow(ipc::title::MUSIC, kLimitMs), nullptr)
        << "the switch the controller posted itself ran";
    EXPECT_FALSE(other.Got(guiToController, g2c::MAINSCREEN_TO_MUSIC));

    PostMessageW(frame, WM_CLOSE, 0, 0);
    controller.WaitForExit(10000);
    WaitUntilGone(ipc::title::SETTING, 5000);
    EndUnitPrograms();
    DeleteFileW(storage::kConfigFile);
}

} // namespace
