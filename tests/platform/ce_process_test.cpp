// The CE layer across processes: command lines as the child sees them,
// waiting for a child to be ready, one debug log written by several
// processes, a surface drawn here and read back by pixels in the child.
#include "ce_child_protocol.h"

#include <ce/copy_data.h>
#include <ce/process_start.h>
#include <ce/shared_surface.h>

#include "testing/files.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

std::wstring ChildPath() {
    return test_support::ProgramFolder() + L"\\ce_child.exe";
}

// Sets the child's environment for the test and clears it afterwards.
class ChildEnvironment {
  public:
    ChildEnvironment(const wchar_t* mode) {
        SetEnvironmentVariableW(ce_child::kModeVariable, mode);
    }
    ~ChildEnvironment() {
        for (const wchar_t* name :
             {ce_child::kModeVariable, ce_child::kReportVariable, ce_child::kTitleVariable,
              ce_child::kStarterVariable, L"HEADUNIT_DEBUG_LOG"})
            SetEnvironmentVariableW(name, nullptr);
    }
    void Set(const wchar_t* name, const std::wstring& value) {
        SetEnvironmentVariableW(name, value.c_str());
    }
};

bool EndsWithin(const PROCESS_INFORMATION& info, DWORD timeoutMs, DWORD* exitCode) {
    if (WaitForSingleObject(info.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    return GetExitCodeProcess(info.hProcess, exitCode) != 0;
}

BOOL CALLBACK PostClose(HWND window, LPARAM) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

BOOL CALLBACK NoteWindow(HWND, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
}

bool ThreadHasWindow(DWORD threadId) {
    bool found = false;
    EnumThreadWindows(threadId, NoteWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Closes a child that shows a window: WM_CLOSE to its window, which a
// child whose start was not waited for may not have made yet. A child that
// has not ended in time is ended, so that none outlives the test: it would
// hold the test's output open, and ctest would wait for it.
bool CloseWindowChild(const ce::StartedProgram& program, DWORD* exitCode) {
    const DWORD thread = program.info.dwThreadId;
    if (test_support::WaitFor([thread] { return ThreadHasWindow(thread); }, 20000))
        EnumThreadWindows(thread, PostClose, 0);
    if (EndsWithin(program.info, 20000, exitCode))
        return true;
    TerminateProcess(program.info.hProcess, 1);
    WaitForSingleObject(program.info.hProcess, 5000);
    return false;
}

void CloseProgram(ce::StartedProgram& program) {
    CloseHandle(program.info.hThread);
    CloseHandle(program.info.hProcess);
}

struct ChildReport {
    std::wstring ownCommandLine;  // wWinMain's lpCmdLine
    std::wstring fullCommandLine; // GetCommandLineW
};

// Starts the child in report mode from `image` and reads what it saw.
bool RunReportingChild(const std::wstring& image, const wchar_t* arguments, ChildReport* report) {
    test_support::TempFolder folder(L"ce_child");
    const std::wstring reportPath = folder.File(L"report.bin");
    ChildEnvironment environment(L"report");
    environment.Set(ce_child::kReportVariable, reportPath);
    ce::StartedProgram program = ce::StartProgram(image.c_str(), arguments);
    if (!program) {
        ADD_FAILURE() << "start failed, error " << GetLastError();
        return false;
    }
    DWORD exitCode = 1;
    const bool ended = EndsWithin(program.info, 20000, &exitCode);
    CloseProgram(program);
    if (!ended || exitCode != 0) {
        ADD_FAILURE() << "child did not report (exit " << exitCode << ")";
        return false;
    }
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(reportPath);
    const std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()),
                            bytes.size() / sizeof(wchar_t));
    const size_t split = text.find(L'\0');
    if (split == std::wstring::npos) {
        ADD_FAILURE() << "malformed report";
        return false;
    }
    report->ownCommandLine = text.substr(0, split);
    report->fullCommandLine = text.substr(split + 1);
    return true;
}

TEST(CeProcessStart, ChildSeesExactlyTheCeArguments) {
    struct Case {
        const wchar_t* arguments;
        const wchar_t* seen;
    };
    const Case cases[] = {
        {L"1", L"1"},
        {L"0", L"0"},
        {L"13", L"13"},
        {L"K", L"K"},
        {L"", L""},
        {nullptr, L""},
        {L"5000", L"5000"},
        {L"two words", L"two words"},
        {L"\"quoted part\" rest", L"\"quoted part\" rest"},
    };
    for (const Case& c : cases) {
        const std::string name = c.arguments ? "\"" + Narrow(c.arguments) + "\"" : "none";
        ChildReport report;
        if (!RunReportingChild(ChildPath(), c.arguments, &report))
            continue;
        EXPECT_EQ(Narrow(report.ownCommandLine), Narrow(c.seen)) << "arguments " << name;
    }
}

TEST(CeProcessStart, ImagePathWithSpacesOnTheDeviceRoot) {
    // A rooted path resolves on the current drive (the device root), as on
    // the unit: "\SDMMC DISK\Trip\trip.exe".
    const std::wstring folder = L"\\TEMP\\ce child " + std::to_wstring(GetCurrentProcessId());
    const std::wstring image = folder + L"\\Child Program.exe";
    // Process ids start again with each Wine session: a run ended before
    // this test cleaned up may have left the folder.
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS)
        << GetLastError();
    ASSERT_TRUE(CopyFileW(ChildPath().c_str(), image.c_str(), FALSE)) << GetLastError();

    ChildReport report;
    const bool ran = RunReportingChild(image, L"1", &report);
    DeleteFileW(image.c_str());
    RemoveDirectoryW(folder.c_str());
    ASSERT_TRUE(ran);
    EXPECT_EQ(Narrow(report.ownCommandLine), "1");
    EXPECT_EQ(Narrow(report.fullCommandLine), Narrow(L"\"" + image + L"\" 1"));
}

// Starts the child in window mode with the title and waits until its
// window exists.
ce::StartedProgram StartWindowChild(const std::wstring& title) {
    ChildEnvironment environment(L"window");
    environment.Set(ce_child::kTitleVariable, title);
    ce::StartOptions options;
    options.readyTimeoutMs = 20000;
    options.readyWindowTitle = title.c_str();
    return ce::StartProgram(ChildPath().c_str(), L"1", options);
}

TEST(CeProcessStart, WaitsForTheChildsWindowWithABound) {
    const std::wstring title = L"CE_CHILD_" + std::to_wstring(GetCurrentProcessId());
    ce::StartedProgram program = StartWindowChild(title);
    ASSERT_TRUE(program) << GetLastError();
    EXPECT_TRUE(program.ready);
    HWND window = FindWindowW(nullptr, title.c_str());
    EXPECT_NE(window, nullptr) << "ready before the window existed";

    // A title the child never shows: the wait ends at its bound, the child
    // still runs.
    ChildEnvironment environment(L"window");
    environment.Set(ce_child::kTitleVariable, title);
    ce::StartOptions options;
    options.readyTimeoutMs = 300;
    options.readyWindowTitle = L"CE_CHILD_NEVER_SHOWN";
    ce::StartedProgram second = ce::StartProgram(ChildPath().c_str(), L"1", options);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second.ready);
    EXPECT_EQ(WaitForSingleObject(second.info.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));

    DWORD exitCode = 1;
    for (ce::StartedProgram* started : {&program, &second}) {
        EXPECT_TRUE(CloseWindowChild(*started, &exitCode));
        EXPECT_EQ(exitCode, 0u);
        CloseProgram(*started);
    }
}

// Ready means the child's loop runs: a child that sends to its starter
// and serves what is sent to it in the middle of its start (as a program
// does whose start sends to another) is ready only after it posted its
// init code, and its send was answered while the start waited.
TEST(CeProcessStart, ReadyOnlyOnceTheChildsStartIsDone) {
    const std::wstring title = L"CE_CHILD_SLOW_" + std::to_wstring(GetCurrentProcessId());
    HWND starter =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(starter, nullptr) << GetLastError();
    ChildEnvironment environment(L"slowstart");
    environment.Set(ce_child::kTitleVariable, title);
    environment.Set(ce_child::kStarterVariable,
                    std::to_wstring(reinterpret_cast<uintptr_t>(starter)));
    ce::StartOptions options;
    options.readyTimeoutMs = 20000;
    options.readyWindowTitle = title.c_str();
    ce::StartedProgram program = ce::StartProgram(ChildPath().c_str(), L"1", options);
    ASSERT_TRUE(program) << GetLastError();
    EXPECT_TRUE(program.ready);

    MSG init = {};
    EXPECT_TRUE(PeekMessageW(&init, starter, ce_child::kInitCodeMessage, ce_child::kInitCodeMessage,
                             PM_REMOVE))
        << "ready before the child's start was done";
    EXPECT_EQ(init.wParam, 1u) << "the child's send was not answered during the wait";

    DWORD exitCode = 1;
    EXPECT_TRUE(CloseWindowChild(program, &exitCode));
    CloseProgram(program);
    DestroyWindow(starter);
}

TEST(CeDebugLog, SeveralProcessesAppendWholeLines) {
    test_support::TempFolder folder(L"ce_log");
    const std::wstring log = folder.File(L"debug.log");
    ChildEnvironment environment(L"log");
    environment.Set(L"HEADUNIT_DEBUG_LOG", log);

    constexpr int kChildren = 3;
    std::vector<ce::StartedProgram> children;
    for (int i = 0; i < kChildren; ++i) {
        children.push_back(ce::StartProgram(ChildPath().c_str(), nullptr));
        ASSERT_TRUE(children.back()) << GetLastError();
    }
    for (ce::StartedProgram& child : children) {
        DWORD exitCode = 1;
        EXPECT_TRUE(EndsWithin(child.info, 20000, &exitCode));
        CloseProgram(child);
    }

    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(log);
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::map<unsigned long, int> nextLine; // by process id
    std::string line;
    while (std::getline(lines, line)) {
        unsigned long pid = 0;
        int number = -1;
        char tail = 0;
        ASSERT_EQ(sscanf(line.c_str(), "child %lu line %d%c", &pid, &number, &tail), 2)
            << "torn line: " << line;
        EXPECT_EQ(number, nextLine[pid]) << "process " << pid;
        nextLine[pid] = number + 1;
    }
    ASSERT_EQ(nextLine.size(), static_cast<size_t>(kChildren));
    for (const auto& [pid, count] : nextLine)
        EXPECT_EQ(count, ce_child::kLogLines) << "process " << pid;
}

// A child window that answers surface probes; closed at the end.
class ProbingChild {
  public:
    ProbingChild() {
        const std::wstring title = L"CE_PROBE_" + std::to_wstring(GetCurrentProcessId());
        m_program = StartWindowChild(title);
        if (m_program.ready)
            m_window = FindWindowW(nullptr, title.c_str());
    }
    ~ProbingChild() {
        if (!m_program)
            return;
        DWORD exitCode = 1;
        CloseWindowChild(m_program, &exitCode);
        CloseProgram(m_program);
    }
    HWND Window() const { return m_window; }

    // The colour the child reads at (x, y) of the surface; CLR_INVALID
    // when it could not open it.
    COLORREF Probe(uint32_t token, int x, int y) const {
        const ce_child::ProbeRecord record = {x, token, y};
        LRESULT answer = CLR_INVALID;
        if (!ce::SendCopyData(m_window, 0, ce_child::kProbeCode, &record, sizeof(record), 10000,
                              &answer))
            ADD_FAILURE() << "probe not delivered";
        return static_cast<COLORREF>(answer);
    }

  private:
    ce::StartedProgram m_program;
    HWND m_window = nullptr;
};

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT area = {left, top, right, bottom};
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

TEST(CeSharedSurface, DrawnHereReadBackByPixelsInAnotherProcess) {
    ProbingChild child;
    ASSERT_NE(child.Window(), nullptr) << "child window not ready";

    ce::SharedSurface surface;
    ASSERT_TRUE(surface.Create(129, 109)) << GetLastError();
    Fill(surface.GetDC(), 0, 0, 129, 109, RGB(255, 0, 255));
    Fill(surface.GetDC(), 10, 20, 30, 40, RGB(12, 34, 56));
    SetPixel(surface.GetDC(), 128, 108, RGB(1, 2, 3));
    const uint32_t token = surface.Token();
    ASSERT_NE(token, 0u);

    struct Case {
        int x, y;
        COLORREF colour;
    };
    const Case cases[] = {
        {0, 0, RGB(255, 0, 255)},   {10, 20, RGB(12, 34, 56)}, {29, 39, RGB(12, 34, 56)},
        {30, 40, RGB(255, 0, 255)}, {128, 108, RGB(1, 2, 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(child.Probe(token, c.x, c.y), c.colour) << "pixel " << c.x << "," << c.y;

    // Drawing between two sends shows in the second.
    Fill(surface.GetDC(), 0, 0, 5, 5, RGB(0, 200, 0));
    EXPECT_EQ(child.Probe(surface.Token(), 2, 2), RGB(0, 200, 0));

    surface.Release();
    EXPECT_EQ(child.Probe(token, 0, 0), CLR_INVALID) << "released surface still opens";
    EXPECT_EQ(child.Probe(0, 0, 0), CLR_INVALID) << "token 0";
}

TEST(CeSharedSurface, FullScreenPictureCrossesWhole) {
    ProbingChild child;
    ASSERT_NE(child.Window(), nullptr) << "child window not ready";
    ce::SharedSurface surface;
    ASSERT_TRUE(surface.Create(800, 480));
    Fill(surface.GetDC(), 400, 0, 800, 480, RGB(200, 100, 50));
    const uint32_t token = surface.Token();
    EXPECT_EQ(child.Probe(token, 0, 0), RGB(0, 0, 0)) << "a new surface is black";
    EXPECT_EQ(child.Probe(token, 399, 479), RGB(0, 0, 0));
    EXPECT_EQ(child.Probe(token, 400, 0), RGB(200, 100, 50));
    EXPECT_EQ(child.Probe(token, 799, 479), RGB(200, 100, 50));
}

} // namespace
