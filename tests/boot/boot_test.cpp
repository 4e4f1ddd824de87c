// The controller starts from the device image as the unit starts it,
// applies its settings to the board in order, answers by its window title
// and ends when its frame is closed.
#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/wait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using test_support::WaitFor;

const wchar_t* const kController = L"D:\\ResidentFlash\\System\\Controller.exe";
const wchar_t* const kBoardLog = L"\\TEMP\\board.log";
const wchar_t* const kDebugLog = L"\\TEMP\\boot_controller.log";
constexpr DWORD kStartLimitMs = 20000;

std::string ReadText(const wchar_t* path) {
    return test_support::ReadFileText(path);
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class BootTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A controller left by an earlier run would answer instead.
        if (HWND old = FindWindowW(nullptr, ipc::title::CONTROLLER)) {
            PostMessageW(old, WM_CLOSE, 0, 0);
            ASSERT_TRUE(WaitFor(
                [] { return FindWindowW(nullptr, ipc::title::CONTROLLER) == nullptr; }, 10000));
        }
        DeleteFileW(storage::kConfigFile);
        DeleteFileW((std::wstring(storage::kConfigFile) + L".tmp").c_str());
        DeleteFileW(kBoardLog);
        DeleteFileW(kDebugLog);
    }

    void TearDown() override {
        if (m_process.hProcess != nullptr) {
            if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
                if (HWND frame = FindWindowW(nullptr, ipc::title::CONTROLLER))
                    PostMessageW(frame, WM_CLOSE, 0, 0);
                if (WaitForSingleObject(m_process.hProcess, 10000) != WAIT_OBJECT_0)
                    TerminateProcess(m_process.hProcess, 1);
            }
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
    }

    void StoreSettings(const ipc::SettingsRecord& record) {
        ASSERT_TRUE(test_support::WriteFileBytes(storage::kConfigFile, &record, sizeof(record)));
    }

    // Starts the controller as the unit does, its debug lines going to a
    // log of this test, and waits until its frame has been created.
    HWND StartController() {
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kDebugLog);
        std::wstring commandLine = L"\"" + std::wstring(kController) + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        const BOOL started = CreateProcessW(kController, &commandLine[0], nullptr, nullptr, FALSE,
                                            0, nullptr, L"D:\\", &si, &m_process);
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
        if (!started) {
            ADD_FAILURE() << "Controller.exe did not start, error " << GetLastError();
            return nullptr;
        }
        HWND frame = nullptr;
        WaitFor([&] { return (frame = FindWindowW(nullptr, ipc::title::CONTROLLER)) != nullptr; },
                kStartLimitMs);
        // The frame's creation ends with the booting done and the brightness
        // applied once more.
        WaitFor(
            [] {
                const std::string log = ReadText(kBoardLog);
                const size_t done = log.find("SetBootingDone\n");
                return done != std::string::npos &&
                       log.find("SetBrightness", done) != std::string::npos;
            },
            kStartLimitMs);
        return frame;
    }

    void CloseAndExpectExit(HWND frame) {
        ASSERT_TRUE(PostMessageW(frame, WM_CLOSE, 0, 0));
        ASSERT_EQ(WaitForSingleObject(m_process.hProcess, 10000), WAIT_OBJECT_0)
            << "the controller ends when its frame is closed";
        EXPECT_EQ(FindWindowW(nullptr, ipc::title::CONTROLLER), nullptr);
    }

    std::vector<std::string> BoardCalls(size_t first) {
        std::vector<std::string> lines = test_support::LogLines(L"board");
        if (lines.size() > first)
            lines.resize(first);
        return lines;
    }

    PROCESS_INFORMATION m_process = {};
};

TEST_F(BootTest, StartsWithoutSettingsFileAndWritesTheDefaults) {
    HWND frame = StartController();
    ASSERT_NE(frame, nullptr) << "no window \"CONTROLLER\"";

    wchar_t title[32] = {};
    GetWindowTextW(frame, title, 32);
    EXPECT_STREQ(title, L"CONTROLLER");
    EXPECT_FALSE(IsWindowVisible(frame)) << "the controller's frame is hidden";

    // Volume and brightness, then the transmitter (off) with its audio
    // source, the settings module's transmitter, booting done, and volume
    // and brightness again from the file written at start-up.
    const std::vector<std::string> expected = {"SetBrightness 10",  "SetFMTPower 0",
                                               "SetAudioSource 11", "SetFMTPower 0",
                                               "SetBootingDone",    "SetBrightness 10"};
    EXPECT_EQ(BoardCalls(expected.size()), expected);
    const std::string debug = ReadText(kDebugLog);
    EXPECT_EQ(Count(debug, "wave-out volume level 8"), 2u) << debug;

    const std::string file = ReadText(storage::kConfigFile);
    ASSERT_EQ(file.size(), sizeof(ipc::SettingsRecord));
    ipc::SettingsRecord stored;
    std::memcpy(&stored, file.data(), sizeof(stored));
    EXPECT_EQ(stored.nSlideTime, 5000);
    EXPECT_EQ(stored.nPhotoRotation, 0);
    EXPECT_EQ(stored.bPhotoFileName, 1);
    EXPECT_EQ(stored.nSystemVolume, 8);
    EXPECT_EQ(stored.nFmtFreq, 875);
    EXPECT_EQ(stored.nBrightSys, 10);
    EXPECT_EQ(stored.bWarnScreen, 1);
    EXPECT_EQ(stored.bRevguideOn, 1);
    EXPECT_EQ(stored.nMusicVolume, 18);
    EXPECT_EQ(stored.nDmbLayout, 1);
    EXPECT_EQ(stored.bSdPresent, 1) << "the device image has an SD card folder";

    CloseAndExpectExit(frame);
}

TEST_F(BootTest, StoredTransmitterIsTunedBeforeTheFrame) {
    ipc::SettingsRecord record;
    record.bFmtOn = 1;
    record.bFmtSoundMode = 0;
    record.nFmtFreq = 929;
    record.nSystemVolume = 5;
    record.nBrightSys = 6;
    StoreSettings(record);

    HWND frame = StartController();
    ASSERT_NE(frame, nullptr) << "no window \"CONTROLLER\"";
    const std::vector<std::string> expected = {
        "SetBrightness 6", "SetFMTPower 1",        "SetFMTFrequency 92.9", "SetAudioSource 2",
        "SetFMTPower 1",   "SetFMTFrequency 92.9", "SetBootingDone",       "SetBrightness 6"};
    EXPECT_EQ(BoardCalls(expected.size()), expected);
    EXPECT_EQ(Count(ReadText(kDebugLog), "wave-out volume level 5"), 2u);

    CloseAndExpectExit(frame);
}

TEST_F(BootTest, DisplayPanelCodesReachTheBoard) {
    HWND frame = StartController();
    ASSERT_NE(frame, nullptr) << "no window \"CONTROLLER\"";
    const UINT guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    namespace g2c = ipc::gui_to_controller;
    ASSERT_TRUE(PostMessageW(frame, guiToController, g2c::GUI_LCD_OFF, 0));
    ASSERT_TRUE(PostMessageW(frame, guiToController, g2c::GUI_LCD_ON, 0));
    ASSERT_TRUE(PostMessageW(frame, guiToController, g2c::LCD_ON_OFF, 0));

    EXPECT_TRUE(WaitFor([] { return Count(ReadText(kBoardLog), "SetLCDPower") == 3; }, 10000));
    std::vector<std::string> panel;
    for (const std::string& line : test_support::LogLines(L"board"))
        if (line.rfind("SetLCDPower", 0) == 0)
            panel.push_back(line);
    EXPECT_EQ(panel, (std::vector<std::string>{"SetLCDPower 0", "SetLCDPower 1", "SetLCDPower 0"}));
    EXPECT_NE(ReadText(kDebugLog).find("CONTROLLER___receive LCD_ON_OFF"), std::string::npos);

    CloseAndExpectExit(frame);
}

// The main menu's init code opens the start screen of the settings: music
// is asked for by the controller posting the switch to itself.
TEST_F(BootTest, MainMenuInitRequestsTheStartScreen) {
    ipc::SettingsRecord record;
    record.nStartMenu = ipc::kStartMusic;
    StoreSettings(record);

    HWND frame = StartController();
    ASSERT_NE(frame, nullptr) << "no window \"CONTROLLER\"";
    const UINT guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    ASSERT_TRUE(PostMessageW(frame, guiToController, ipc::gui_to_controller::MAIN_GUI_INIT, 0));
    const std::string request = "GUI To Controller message: wParam = 10\t";
    EXPECT_TRUE(
        WaitFor([&] { return ReadText(kDebugLog).find(request) != std::string::npos; }, 10000));
    const std::string debug = ReadText(kDebugLog);
    EXPECT_LT(debug.find("CONTROLLER___receive MAIN_GUI_INIT"), debug.find(request));

    CloseAndExpectExit(frame);
}

} // namespace
