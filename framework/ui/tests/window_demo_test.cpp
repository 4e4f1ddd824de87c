// The demonstration screens as programs of their own: scripted touches
// reach the window demo's window, the key releases come back to its frame
// (the application's main window) and its window shows a pressed key in
// its pressed look; the transition demo runs every transition between two
// full-screen pictures and finds each one's target on its screen; a
// scripted touch on the list demo's track turns its 200-entry list to the
// page under the finger, the list tells the window titled "PHOTO_WINDOW"
// (this test's) the new first entry, and the screen shows rows, arrows and
// the thumb where the layout puts them.
#include <ce/load_bitmap.h>
#include <test_files.h>

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr DWORD kWaitMs = 10000;
const char kLogPath[] = "\\TEMP\\window_demo_test.log";

template <class Done> bool WaitUntil(Done done, DWORD limitMs = kWaitMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= limitMs)
            return false;
        Sleep(20);
    }
    return true;
}

std::string ReadLog() {
    std::ifstream in(kLogPath, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

// A pixel of one of the demos' bitmaps, as the program draws it.
COLORREF BitmapPixel(const wchar_t* name, int x, int y) {
    const std::wstring folder = L"\\ResidentFlash\\System\\Images\\FrameworkDemo\\";
    const HBITMAP bitmap = SHLoadDIBitmap((folder + name).c_str());
    if (!bitmap)
        return CLR_INVALID;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return colour;
}

class DemoProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowW(nullptr, L"WINDOW_DEMO"), nullptr) << "a demo is still running";
        ASSERT_EQ(FindWindowW(nullptr, L"TRANSITION_DEMO"), nullptr) << "a demo is still running";
        ASSERT_EQ(FindWindowW(nullptr, L"LIST_DEMO"), nullptr) << "a demo is still running";
        DeleteFileA(kLogPath);
        // The child inherits the variable and prints into this log.
        SetEnvironmentVariableA("HEADUNIT_DEBUG_LOG", kLogPath);
    }
    void TearDown() override {
        if (m_process.hProcess) {
            if (m_frame)
                PostMessageW(m_frame, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(m_process.hProcess, kWaitMs) != WAIT_OBJECT_0)
                TerminateProcess(m_process.hProcess, 1);
            CloseHandle(m_process.hProcess);
        }
        SetEnvironmentVariableA("HEADUNIT_DEBUG_LOG", nullptr);
        DeleteFileA(kLogPath);
    }
    bool Start(const std::wstring& arguments, const wchar_t* program = L"WindowDemo.exe",
               const wchar_t* title = L"WINDOW_DEMO") {
        const std::wstring exe = ce_test::ProgramFolder() + L"\\" + program;
        std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &si, &m_process))
            return false;
        CloseHandle(m_process.hThread);
        return WaitUntil([&] { return (m_frame = FindWindowW(nullptr, title)) != nullptr; });
    }
    HWND m_frame = nullptr;

  private:
    PROCESS_INFORMATION m_process{};
};

} // namespace

TEST_F(DemoProgram, ScriptedTouchesComeBackAsKeyReleasesAndPressedLooks) {
    // A tap on the music key, then the pictures key pressed and held.
    ASSERT_TRUE(Start(L"tap 460 160 press 90 330"));
    EXPECT_TRUE(WaitUntil([] { return ReadLog().find("WINDOW_DEMO up 3") != std::string::npos; }))
        << ReadLog();
    EXPECT_EQ(ReadLog().find("WINDOW_DEMO up 4"), std::string::npos) << "a press is no release";

    ASSERT_NE(FindWindowExW(m_frame, nullptr, nullptr, L"ViewWindow"), nullptr);
    // Pixels of another process's window are read through its top-level
    // window (on Wine its child's DC reads nothing); the window covers
    // the frame from (0, 0).
    HDC dc = GetDC(m_frame);
    // The same point of the pressed pictures key and the idle settings key.
    COLORREF pressed = CLR_INVALID, idle = CLR_INVALID;
    const bool differ = WaitUntil([&] {
        pressed = GetPixel(dc, 32 + 10, 273 + 10);
        idle = GetPixel(dc, 405 + 10, 273 + 10);
        return pressed != CLR_INVALID && idle != CLR_INVALID && pressed != idle;
    });
    ReleaseDC(m_frame, dc);
    EXPECT_TRUE(differ) << "pressed " << pressed << ", idle " << idle;
}

TEST_F(DemoProgram, EveryTransitionEndsOnItsTargetPicture) {
    ASSERT_TRUE(Start(L"fast", L"TransitionDemo.exe", L"TRANSITION_DEMO"));
    // 35 transitions, the slowest a few hundred milliseconds under load.
    EXPECT_TRUE(WaitUntil(
        [] { return ReadLog().find("TRANSITION_DEMO done") != std::string::npos; }, 60000))
        << ReadLog();
    const std::string log = ReadLog();
    size_t onTarget = 0;
    for (size_t at = log.find(": on target"); at != std::string::npos;
         at = log.find(": on target", at + 1))
        ++onTarget;
    EXPECT_EQ(onTarget, 35u) << log;
    EXPECT_EQ(log.find("off target"), std::string::npos) << log;
}

TEST_F(DemoProgram, TheTrackTurnsToThePageUnderTheFingerAndThePhotoWindowHearsOfIt) {
    // 34 pages over the 280 pixels of the track: y 262 is on page 18,
    // whose first entry is 108.
    constexpr UINT kPageChange = 1191;
    const HWND photo = CreateWindowExW(0, L"STATIC", L"PHOTO_WINDOW", WS_POPUP, 0, 0, 10, 10,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(photo, nullptr);
    ASSERT_TRUE(Start(L"tap 580 262", L"ListDemo.exe", L"LIST_DEMO"));
    MSG page{};
    auto takePage = [&] { return PeekMessageW(&page, photo, kPageChange, kPageChange, PM_REMOVE); };
    EXPECT_TRUE(WaitUntil(takePage));
    EXPECT_EQ(page.wParam, 108u);
    EXPECT_EQ(page.lParam, 0);
    EXPECT_FALSE(takePage()) << "told once";
    DestroyWindow(photo);

    struct Probe {
        const char* what;
        int x, y;
        const wchar_t* bitmap;
        int bx, by;
    };
    const Probe probes[] = {
        {"row 1", 48, 100, L"list_row_nor.bmp", 8, 30},
        {"row 3", 48, 220, L"list_row_nor.bmp", 8, 30},
        {"row 6", 48, 400, L"list_row_nor.bmp", 8, 30},
        {"previous arrow, now enabled", 580, 100, L"list_up_nor.bmp", 20, 30},
        {"next arrow", 580, 420, L"list_down_nor.bmp", 20, 30},
        {"track above the thumb", 580, 130, L"list_track.bmp", 12, 20},
        // Page 18: centre int(int(8.24 x 18) + 4.12) = 152, top 110 + 152 - 20.
        {"thumb", 580, 262, L"list_thumb.bmp", 10, 20},
        {"track below the thumb", 580, 300, L"list_track.bmp", 12, 190},
    };
    // Pixels of another process's window are read through its top-level
    // window (on Wine its child's DC reads nothing).
    const HDC dc = GetDC(m_frame);
    for (const Probe& probe : probes) {
        const COLORREF expected = BitmapPixel(probe.bitmap, probe.bx, probe.by);
        ASSERT_NE(expected, CLR_INVALID) << probe.what;
        COLORREF seen = CLR_INVALID;
        EXPECT_TRUE(WaitUntil([&] { return (seen = GetPixel(dc, probe.x, probe.y)) == expected; }))
            << probe.what << ": expected " << std::hex << expected << ", seen " << seen;
    }
    ReleaseDC(m_frame, dc);
}
