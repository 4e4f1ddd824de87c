// The controller from the device image with the stand-in drivers: it tells
// "MAI1:" that booting is done, sends its record to a running media
// program, and raises the volume with the ground speed that BoardTool sets,
// writing every level to its file and sending it to that program.
#include "driver_registration.h"
#include "peer_processes.h"
#include "peer_protocol.h"
#include "shared_board.h"

#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <ce/process_start.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kController[] = L"D:\\ResidentFlash\\System\\Controller.exe";
constexpr wchar_t kBoardTool[] = L"D:\\ResidentFlash\\System\\BoardTool.exe";
constexpr DWORD kWaitMs = 20000;

// Read with every share mode, so the controller can replace the file
// while this test looks at it.
bool ReadRecord(ipc::SettingsRecord& record) {
    HANDLE file = CreateFileW(storage::kConfigFile, GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD read = 0;
    const bool whole =
        ReadFile(file, &record, sizeof(record), &read, nullptr) && read == sizeof(record);
    CloseHandle(file);
    return whole;
}

bool WriteRecord(const ipc::SettingsRecord& record) {
    FILE* file = _wfopen(storage::kConfigFile, L"wb");
    if (file == nullptr)
        return false;
    const bool whole = std::fwrite(&record, 1, sizeof(record), file) == sizeof(record);
    std::fclose(file);
    return whole;
}

bool RunToEnd(const wchar_t* image, const wchar_t* arguments) {
    ce::StartedProgram program = ce::StartProgram(image, arguments);
    if (!program)
        return false;
    const bool ended = WaitForSingleObject(program.info.hProcess, kWaitMs) == WAIT_OBJECT_0;
    CloseHandle(program.info.hThread);
    CloseHandle(program.info.hProcess);
    return ended;
}

class ControllerBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowW(nullptr, ipc::title::CONTROLLER), nullptr);
        ASSERT_TRUE(m_mai.registered());
        ASSERT_TRUE(m_gps.registered());
        board::SharedBoard().PowerOn();
    }

    void TearDown() override {
        if (m_controller.info.hProcess != nullptr) {
            if (HWND frame = FindWindowW(nullptr, ipc::title::CONTROLLER))
                PostMessageW(frame, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(m_controller.info.hProcess, 10000) != WAIT_OBJECT_0)
                TerminateProcess(m_controller.info.hProcess, 1);
            CloseHandle(m_controller.info.hThread);
            CloseHandle(m_controller.info.hProcess);
        }
        board::SharedBoard().PowerOn();
    }

    bool StartController() {
        ce::StartOptions options;
        options.readyTimeoutMs = kWaitMs;
        options.readyWindowTitle = ipc::title::CONTROLLER;
        m_controller = ce::StartProgram(kController, nullptr, options);
        return m_controller.ready;
    }

    standin_driver::ScopedStandInDriver m_mai{standin_driver::kMaiDriver};
    standin_driver::ScopedStandInDriver m_gps{standin_driver::kGpsDriver};
    ce::StartedProgram m_controller;
};

TEST_F(ControllerBoardTest, BootingDoneRecordAndSpeedDependentVolume) {
    ipc::SettingsRecord stored;
    stored.bSpeedVolume = 1;
    stored.nSystemVolume = 2;
    stored.nFmtFreq = 875;
    ASSERT_TRUE(WriteRecord(stored));
    // 27.8 m/s is 100 km/h: level 9.
    ASSERT_TRUE(RunToEnd(kBoardTool, L"gpsspeed 27.8"));

    messaging_peer::PeerProcesses peers;
    ASSERT_TRUE(peers.Start(L"MUSIC_WINDOW"));
    ASSERT_TRUE(StartController());

    // The music program gets the record at start-up and then one per
    // level, each written to the file before it is sent.
    auto levelArrived = [&](int level) {
        const std::string expected =
            "MUSIC_WINDOW RECORD 196 volume " + std::to_string(level) + " mute 0 speed 1";
        return peers.WaitForLine([&](const std::string& line) { return line == expected; },
                                 kWaitMs);
    };
    for (int level = 3; level <= 9; ++level)
        EXPECT_TRUE(levelArrived(level)) << "level " << level;
    ipc::SettingsRecord record;
    ASSERT_TRUE(ReadRecord(record));
    EXPECT_EQ(record.nSystemVolume, 9);
    EXPECT_EQ(record.bSpeedVolume, 1);

    EXPECT_EQ(board::SharedBoard().Snapshot().driverBootingDone, 1);
    // Beside the media object's position reports (158 and 188), every
    // record the music program gets is the settings record 196.
    auto isPosition = [](const std::string& line) {
        return line.rfind("MUSIC_WINDOW COPY C2G 158 8 ", 0) == 0 ||
               line.rfind("MUSIC_WINDOW COPY C2G 188 8 ", 0) == 0;
    };
    for (const std::string& line : peers.Lines())
        if (line.rfind("MUSIC_WINDOW COPY ", 0) == 0 && !isPosition(line))
            EXPECT_EQ(line.rfind("MUSIC_WINDOW COPY C2G 196 204 ", 0), 0u) << line;

    // Slower, the volume comes down to the floor: the volume when it
    // started (2) is below level 3 at 0 km/h, so it stops at 3.
    peers.ClearLog();
    ASSERT_TRUE(RunToEnd(kBoardTool, L"gpsspeed 0"));
    for (int level = 8; level >= 3; --level)
        EXPECT_TRUE(levelArrived(level)) << "level " << level;
}

} // namespace
