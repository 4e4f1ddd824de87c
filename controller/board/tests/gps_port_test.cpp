// The GPS port against the stand-in receiver: the port from the registry,
// the speed that BoardTool sets in another process, and the failures.
#include "board/gps_port.h"

#include "driver_registration.h"
#include "shared_board.h"

#include <ce/process_start.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using controller::GpsPort;

namespace {

constexpr wchar_t kBoardTool[] = L"D:\\ResidentFlash\\System\\BoardTool.exe";
constexpr wchar_t kTestKey[] = L"Software\\HeadUnitTest\\GPS";

bool RunBoardTool(const wchar_t* arguments) {
    ce::StartedProgram tool = ce::StartProgram(kBoardTool, arguments);
    if (!tool)
        return false;
    DWORD exitCode = 1;
    const bool ended = WaitForSingleObject(tool.info.hProcess, 10000) == WAIT_OBJECT_0;
    GetExitCodeProcess(tool.info.hProcess, &exitCode);
    CloseHandle(tool.info.hThread);
    CloseHandle(tool.info.hProcess);
    return ended && exitCode == 0;
}

void WriteTestKey(const DWORD* index, const DWORD* debugFlag) {
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kTestKey);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kTestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    if (index != nullptr)
        RegSetValueExW(key, L"Index", 0, REG_DWORD, reinterpret_cast<const BYTE*>(index), 4);
    if (debugFlag != nullptr)
        RegSetValueExW(key, L"DbgMsgEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(debugFlag),
                       4);
    RegCloseKey(key);
}

class GpsPortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_driver.registered());
        board::SharedBoard().PowerOn();
    }
    void TearDown() override {
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, kTestKey);
        board::SharedBoard().PowerOn();
    }

    standin_driver::ScopedStandInDriver m_driver{standin_driver::kGpsDriver};
};

TEST_F(GpsPortTest, ReadsTheSpeedThatBoardToolSets) {
    GpsPort gps;
    ASSERT_TRUE(gps.StartGpsApi());
    EXPECT_EQ(gps.Port(), 7u);
    EXPECT_EQ(gps.DebugFlag(), 1u) << "no DbgMsgEnable: 1";

    struct Case {
        const wchar_t* setting;
        double mps;
    } cases[] = {{L"gpsspeed 12.5", 12.5}, {L"gpsspeed 0", 0.0}, {L"gpsspeed -2", -2.0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(RunBoardTool(c.setting));
        EXPECT_DOUBLE_EQ(gps.GroundSpeed(), c.mps);
        EXPECT_DOUBLE_EQ(gps.GroundSpeedKmh(), c.mps * 3.6);
    }
    ASSERT_TRUE(RunBoardTool(L"gpsspeed nan"));
    EXPECT_TRUE(std::isnan(gps.GroundSpeed())) << "passed on for the volume to ignore";

    // A receiver that gives no speed reads as -1 m/s.
    ASSERT_TRUE(RunBoardTool(L"gpsspeed fail"));
    EXPECT_EQ(gps.GroundSpeed(), -1.0);
    EXPECT_DOUBLE_EQ(gps.GroundSpeedKmh(), -3.6);

    EXPECT_TRUE(gps.CloseGps());
    EXPECT_FALSE(gps.IsOpen());
    EXPECT_FALSE(gps.CloseGps()) << "nothing left to close";
    EXPECT_EQ(gps.GroundSpeed(), -1.0) << "no port";
}

TEST_F(GpsPortTest, PortNumberAndDebugFlagFromTheKey) {
    {
        // No key: port 7, which the stand-in serves.
        GpsPort gps(L"Software\\HeadUnitTest\\NoSuchKey");
        EXPECT_TRUE(gps.StartGpsApi());
        EXPECT_EQ(gps.Port(), 7u);
    }
    {
        // A key without Index: port 7 too; its debug flag is read.
        const DWORD quiet = 0;
        WriteTestKey(nullptr, &quiet);
        GpsPort gps(kTestKey);
        EXPECT_TRUE(gps.StartGpsApi());
        EXPECT_EQ(gps.Port(), 7u);
        EXPECT_EQ(gps.DebugFlag(), 0u);
    }
    {
        // A port no driver serves does not open, and gives no speed.
        const DWORD port = 3;
        WriteTestKey(&port, nullptr);
        GpsPort gps(kTestKey);
        EXPECT_FALSE(gps.StartGpsApi());
        EXPECT_EQ(gps.Port(), 3u);
        EXPECT_FALSE(gps.IsOpen());
        EXPECT_EQ(gps.GroundSpeed(), -1.0);
    }
}

} // namespace
