// The demonstration screens as programs of their own: scripted touches
// reach the window demo's window, the key releases come back to its frame
// (the application's main window) and its window shows a pressed key in
// its pressed look; the transition demo runs every transition between two
// full-screen pictures and finds each one's target on its screen; a
// scripted touch on the list demo's track turns its 200-entry list to the
// page under the finger, the list tells the window titled "PHOTO_WINDOW"
// (this test's) the new first entry, and the screen shows rows, arrows and
// the thumb where the layout puts them.
#include "testing/files.h"
#include "testing/peer_window.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <ce/load_bitmap.h>

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using test_support::WaitFor;

const wchar_t kLogPath[] = L"\\TEMP\\window_demo_test.log";

std::string ReadLog() {
    return test_support::ReadFileText(kLogPath);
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
        DeleteFileW(kLogPath);
        // The child inherits the variable and prints into this log.
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kLogPath);
    }
    void TearDown() override {
        if (m_process) {
            if (m_frame)
                PostMessageW(m_frame, WM_CLOSE, 0, 0);
            m_process->WaitForExit(test_support::kLimitMs);
            m_process.reset();
        }
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
        DeleteFileW(kLogPath);
    }
    bool Start(const std::wstring& arguments, const wchar_t* program = L"WindowDemo.exe",
               const wchar_t* title = L"WINDOW_DEMO") {
        const std::wstring exe = test_support::ProgramFolder() + L"\\" + program;
        m_process = std::make_unique<test_support::StartedProcess>(exe.c_str(), arguments.c_str());
        if (!m_process->Started())
            return false;
        return (m_frame = test_support::WaitForWindow(title)) != nullptr;
    }
    HWND m_frame = nullptr;

  private:
    std::unique_ptr<test_support::StartedProcess> m_process;
};

} // namespace

TEST_F(DemoProgram, ScriptedTouchesComeBackAsKeyReleasesAndPressedLooks) {
    // A tap on the music key, then the pictures key pressed and held.
    ASSERT_TRUE(Start(L"tap 460 160 press 90 330"));
    EXPECT_TRUE(WaitFor([] { return ReadLog().find("WINDOW_DEMO up 3") != std::string::npos; }))
        << ReadLog();
    EXPECT_EQ(ReadLog().find("WINDOW_DEMO up 4"), std::string::npos) << "a press is no release";

    ASSERT_NE(FindWindowExW(m_frame, nullptr, nullptr, L"ViewWindow"), nullptr);
    // Pixels of another process's window are read through its top-level
    // window (on Wine its child's DC reads nothing); the window covers
    // the frame from (0, 0).
    HDC dc = GetDC(m_frame);
    // The same point of the pressed pictures key and the idle settings key.
    COLORREF pressed = CLR_INVALID, idle = CLR_INVALID;
    const bool differ = WaitFor([&] {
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
    EXPECT_TRUE(WaitFor(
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
    test_support::PeerWindow photo(L"PHOTO_WINDOW");
    ASSERT_NE(photo.Handle(), nullptr);
    ASSERT_TRUE(Start(L"tap 580 262", L"ListDemo.exe", L"LIST_DEMO"));
    auto pages = [&] {
        std::vector<test_support::PeerWindow::Message> told;
        for (const test_support::PeerWindow::Message& m : photo.Received())
            if (m.message == kPageChange)
                told.push_back(m);
        return told;
    };
    ASSERT_TRUE(WaitFor([&] { return !pages().empty(); }));
    EXPECT_EQ(pages()[0].wParam, 108u);
    EXPECT_EQ(pages()[0].lParam, 0);
    EXPECT_EQ(pages().size(), 1u) << "told once";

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
        EXPECT_TRUE(WaitFor([&] { return (seen = GetPixel(dc, probe.x, probe.y)) == expected; }))
            << probe.what << ": expected " << std::hex << expected << ", seen " << seen;
    }
    ReleaseDC(m_frame, dc);
}
