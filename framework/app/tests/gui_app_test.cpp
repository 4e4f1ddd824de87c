// The application frame with real processes: the demonstration program
// opens its 800x480 frame once; a second start tells the first (WM_SIZE
// 1, 0) and ends; a program whose frame fails ends instead of lingering.
#include "testing/files.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

using test_support::WaitForWindow;
using test_support::WaitUntilVisible;

const wchar_t kTitle[] = L"FRAMEWORK_DEMO";
constexpr DWORD kWaitMs = test_support::kLimitMs;

// The demonstration program, ended at the end of the test if it still runs.
class CProcess : public test_support::StartedProcess {
  public:
    explicit CProcess(const wchar_t* arguments)
        : StartedProcess((test_support::ProgramFolder() + L"\\FrameworkDemo.exe").c_str(),
                         arguments) {}
    // Closes the program's frame as the controller does and waits for the
    // process to end.
    bool CloseAndEnd(HWND frame) {
        PostMessageW(frame, WM_CLOSE, 0, 0);
        return Ended(kWaitMs);
    }
    bool Ended(DWORD waitMs) { return WaitForExit(waitMs); }
};

struct TitleSearch {
    const wchar_t* title;
    int count;
};

BOOL CALLBACK CountTitle(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<TitleSearch*>(param);
    wchar_t text[64] = {};
    GetWindowTextW(hwnd, text, 64);
    if (wcscmp(text, search->title) == 0)
        ++search->count;
    return TRUE;
}

int CountWindows(const wchar_t* title) {
    TitleSearch search{title, 0};
    EnumWindows(CountTitle, reinterpret_cast<LPARAM>(&search));
    return search.count;
}

template <class Done> bool WaitUntil(Done done) {
    return test_support::WaitFor(done, kWaitMs);
}

// The children inherit the variable and print into this log; each test
// has a file of its own, since the debug print keeps its file open.
std::string g_logPath;

std::string ReadLog() {
    return test_support::ReadFileText(std::wstring(g_logPath.begin(), g_logPath.end()));
}

bool WaitForLogLine(const std::string& line) {
    return WaitUntil([&] { return ReadLog().find(line) != std::string::npos; });
}

class SingleInstance : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowW(nullptr, kTitle), nullptr) << "a demo is still running";
        g_logPath = std::string("\\TEMP\\single_instance_test_") +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
        DeleteFileA(g_logPath.c_str());
        SetEnvironmentVariableA("HEADUNIT_DEBUG_LOG", g_logPath.c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableA("HEADUNIT_DEBUG_LOG", nullptr);
        DeleteFileA(g_logPath.c_str());
    }
};

} // namespace

TEST_F(SingleInstance, SecondStartTellsTheFirstAndEnds) {
    CProcess first(L"1");
    ASSERT_TRUE(first.Started());
    HWND frame = WaitForWindow(kTitle);
    ASSERT_NE(frame, nullptr) << "the first instance shows its frame";
    EXPECT_TRUE(WaitUntilVisible(frame));
    RECT rect{};
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 480);

    CProcess second(L"1");
    ASSERT_TRUE(second.Started());
    EXPECT_TRUE(second.Ended(kWaitMs)) << "the second instance ends";
    EXPECT_TRUE(WaitForLogLine("FRAMEWORK_DEMO WM_SIZE 1 0")) << ReadLog();
    EXPECT_EQ(CountWindows(kTitle), 1);
    EXPECT_FALSE(first.Ended(0)) << "the first instance runs on";

    EXPECT_TRUE(first.CloseAndEnd(frame));
}

TEST_F(SingleInstance, FailedFrameEndsTheProgramAndFreesTheName) {
    {
        CProcess failing(L"fail-frame");
        ASSERT_TRUE(failing.Started());
        EXPECT_TRUE(failing.Ended(kWaitMs)) << "a program without its frame does not linger";
    }
    EXPECT_EQ(FindWindowW(nullptr, kTitle), nullptr);
    CProcess next(L"1");
    HWND frame = WaitForWindow(kTitle);
    ASSERT_NE(frame, nullptr) << "the next start is not taken for a second instance";
    EXPECT_TRUE(next.CloseAndEnd(frame));
}

TEST_F(SingleInstance, FrameDrawsItsImageTable) {
    CProcess demo(L"1");
    HWND frame = WaitForWindow(kTitle);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitUntilVisible(frame));
    // Read the frame's pixels back once it has painted. The DC is taken
    // anew each round: Wine does not update the visible region of a DC
    // this process holds on another process's window, so a DC taken before
    // the frame was shown would read nothing for good.
    constexpr COLORREF kScreenColour = RGB(0x18, 0x21, 0x2B); // the artwork's screen
    COLORREF background = CLR_INVALID, key = CLR_INVALID;
    WaitUntil([&] {
        UpdateWindow(frame);
        HDC window = GetDC(frame);
        background = GetPixel(window, 700, 450);
        key = GetPixel(window, 32 + 115 / 2, 100 + 10);
        ReleaseDC(frame, window);
        return background == kScreenColour;
    });
    EXPECT_EQ(background, kScreenColour) << "the main menu background";
    EXPECT_NE(key, background) << "a key is drawn over it";
    EXPECT_TRUE(demo.CloseAndEnd(frame));
}

TEST_F(SingleInstance, AboutCommandOpensTheAboutBoxFromResources) {
    CProcess demo(L"1");
    HWND frame = WaitForWindow(kTitle);
    ASSERT_NE(frame, nullptr);
    PostMessageW(frame, WM_COMMAND, 0xE140, 0);
    HWND about = WaitForWindow(L"About FrameworkDemo");
    ASSERT_NE(about, nullptr) << "dialog 100 of the program's resources";
    EXPECT_TRUE(WaitUntilVisible(about));
    PostMessageW(about, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); })) << "OK ends the modal box";
    EXPECT_TRUE(demo.CloseAndEnd(frame));
}
