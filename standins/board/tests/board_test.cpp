// The stand-in board as the system meets it: the installed IOControl.dll
// changes the shared state and logs every call; BoardTool sees and changes
// the same state from another process.
#include "shared_board.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const wchar_t* const kLibrary = L"D:\\ResidentFlash\\System\\IOControl.dll";
const wchar_t* const kTool = L"D:\\ResidentFlash\\System\\BoardTool.exe";

struct ToolResult {
    DWORD exitCode = 0xFFFFFFFF;
    std::string output;
};

ToolResult RunTool(const std::wstring& arguments) {
    ToolResult result;
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return result;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi = {};
    std::wstring commandLine = L"\"" + std::wstring(kTool) + L"\" " + arguments;
    const BOOL started = CreateProcessW(kTool, &commandLine[0], nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi);
    CloseHandle(writeEnd);
    if (started) {
        char buffer[1024];
        DWORD got = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0)
            result.output.append(buffer, got);
        if (WaitForSingleObject(pi.hProcess, 20000) == WAIT_OBJECT_0)
            GetExitCodeProcess(pi.hProcess, &result.exitCode);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    CloseHandle(readEnd);
    return result;
}

template <typename F> F Export(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class BoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(RunTool(L"poweron").exitCode, 0u);
        ASSERT_EQ(RunTool(L"clearlog").exitCode, 0u);
        m_library = LoadLibraryW(kLibrary);
        ASSERT_NE(m_library, nullptr) << "error " << GetLastError();
    }
    void TearDown() override {
        if (m_library != nullptr)
            FreeLibrary(m_library);
    }
    HMODULE m_library = nullptr;
};

TEST_F(BoardTest, EveryExportIsLoggedInCallOrder) {
    const char* const names[] = {"SetAudioSource",   "SetLCDPower",         "SetBrightness",
                                 "GetBrightness",    "SetFMTPower",         "SetFMTFrequency",
                                 "SetTelmo",         "SetTelmoVolume",      "SetTelmoSize",
                                 "GetRearCamStatus", "ChangeToParkingLine", "SetBootingDone",
                                 "CalibrateTouch",   "ResetSystem"};
    for (const char* name : names)
        ASSERT_NE(GetProcAddress(m_library, name), nullptr) << name << " is exported";

    Export<void (*)(int)>(m_library, "SetAudioSource")(43);
    Export<void (*)(bool)>(m_library, "SetLCDPower")(false);
    Export<void (*)(int)>(m_library, "SetBrightness")(7);
    EXPECT_EQ(Export<int (*)()>(m_library, "GetBrightness")(), 7);
    Export<void (*)(int)>(m_library, "SetFMTPower")(1);
    Export<void (*)(double)>(m_library, "SetFMTFrequency")(87.5);
    Export<void (*)(uint8_t)>(m_library, "SetTelmo")(1);
    Export<void (*)(int)>(m_library, "SetTelmoVolume")(70);
    Export<void (*)(int, int, int, int)>(m_library, "SetTelmoSize")(0, 0, 800, 480);
    EXPECT_EQ(Export<int (*)()>(m_library, "GetRearCamStatus")(), 0);
    Export<void (*)()>(m_library, "ChangeToParkingLine")();
    Export<void (*)()>(m_library, "SetBootingDone")();
    Export<void (*)()>(m_library, "CalibrateTouch")();
    Export<void (*)()>(m_library, "ResetSystem")();

    EXPECT_EQ(board::ReadLog(), "SetAudioSource 43\n"
                                "SetLCDPower 0\n"
                                "SetBrightness 7\n"
                                "GetBrightness\n"
                                "SetFMTPower 1\n"
                                "SetFMTFrequency 87.5\n"
                                "SetTelmo 1\n"
                                "SetTelmoVolume 70\n"
                                "SetTelmoSize 0 0 800 480\n"
                                "GetRearCamStatus\n"
                                "ChangeToParkingLine\n"
                                "SetBootingDone\n"
                                "CalibrateTouch\n"
                                "ResetSystem\n");

    board::SharedBoard view;
    ASSERT_TRUE(view.IsOpen());
    const board::BoardState s = view.Snapshot();
    EXPECT_EQ(s.audioSource, 43);
    EXPECT_EQ(s.lcdOn, 0);
    EXPECT_EQ(s.brightness, 7);
    EXPECT_EQ(s.fmtPower, 1);
    EXPECT_DOUBLE_EQ(s.fmtFrequencyMhz, 87.5);
    EXPECT_EQ(s.telmoOn, 1);
    EXPECT_EQ(s.telmoVolume, 70);
    EXPECT_EQ(s.telmoRight, 800);
    EXPECT_EQ(s.telmoBottom, 480);
    EXPECT_EQ(s.parkingLineShown, 1);
    EXPECT_EQ(s.bootingDone, 1);
    EXPECT_EQ(s.calibrationRequested, 1);
    EXPECT_EQ(s.resetRequested, 1);
}

TEST_F(BoardTest, ToolAndLibrarySeeOneBoard) {
    auto getRearCam = Export<int (*)()>(m_library, "GetRearCamStatus");
    ASSERT_NE(getRearCam, nullptr);

    ASSERT_EQ(RunTool(L"rearcam 2").exitCode, 0u);
    EXPECT_EQ(getRearCam(), 2) << "a status set by another process is seen here";

    Export<void (*)(int)>(m_library, "SetAudioSource")(11);
    const ToolResult state = RunTool(L"state");
    EXPECT_EQ(state.exitCode, 0u);
    EXPECT_NE(state.output.find("rear camera 2"), std::string::npos) << state.output;
    EXPECT_NE(state.output.find("audio source 11"), std::string::npos) << state.output;

    const ToolResult log = RunTool(L"log");
    EXPECT_NE(log.output.find("SetAudioSource 11"), std::string::npos) << log.output;

    ASSERT_EQ(RunTool(L"clearlog").exitCode, 0u);
    EXPECT_EQ(board::ReadLog(), "");
}

TEST_F(BoardTest, ToolRefusesBadCommands) {
    const wchar_t* const bad[] = {L"", L"rearcam", L"rearcam x", L"frobnicate", L"state extra"};
    for (const wchar_t* arguments : bad)
        EXPECT_EQ(RunTool(arguments).exitCode, 2u)
            << "arguments: \"" << std::string(arguments, arguments + wcslen(arguments)) << "\"";
}

} // namespace
