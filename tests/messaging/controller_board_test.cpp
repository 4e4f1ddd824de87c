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
    const bool whole = ReadFile(file, &record, sizeof(record), &read, nullptr) &&
                       read == sizeof(record);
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

    ipc::SettingsRecord record;
    const bool reached = peers.WaitForLine(
        [&](const std::string&) { return ReadRecord(record) && record.nSystemVolume == 9; },
        kWaitMs);
    ASSERT_TRUE(reached) << "the volume is " << record.nSystemVolume;
    EXPECT_EQ(record.bSpeedVolume, 1);
    EXPECT_EQ(record.bMute, 0);

    EXPECT_EQ(board::SharedBoard().Snapshot().driverBootingDone, 1);

    // The music program got the record at start-up and one per level, the
    // last with level 9, and never on another channel.
    ipc::SettingsRecord last = record;
    const std::string lastCopy =
        messaging_peer::CopyLine("MUSIC_WINDOW", "C2G", 196, &last, sizeof(last));
    EXPECT_TRUE(peers.WaitForLine([&](const std::string& line) { return line == lastCopy; },
                                  kWaitMs));
    int copies = 0;
    for (const std::string& line : peers.Lines()) {
        if (line.rfind("MUSIC_WINDOW COPY ", 0) == 0) {
            EXPECT_EQ(line.rfind("MUSIC_WINDOW COPY C2G 196 204 ", 0), 0u) << line;
            ++copies;
        }
    }
    EXPECT_GE(copies, 1 + 7) << "the start-up record and one per level from 3 to 9";

    // Slower, the volume comes down to the floor: the volume when it
    // started (2) is below level 3 at 0 km/h, so it stops at 3.
    ASSERT_TRUE(RunToEnd(kBoardTool, L"gpsspeed 0"));
    EXPECT_TRUE(peers.WaitForLine(
        [&](const std::string&) { return ReadRecord(record) && record.nSystemVolume == 3; },
        kWaitMs))
        << "the volume is " << record.nSystemVolume;
}

}  // namespace
