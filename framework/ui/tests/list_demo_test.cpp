// The list view's demonstration as a program of its own: a scripted touch
// on its track turns its 200-entry list to the page under the finger, the
// list tells the window titled "PHOTO_WINDOW" (this test's) the new first
// entry, and the screen shows rows, arrows and the thumb where the layout
// puts them, sampled from the program's window.
#include <ce/load_bitmap.h>
#include <test_files.h>

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

constexpr DWORD kWaitMs = 10000;
constexpr UINT kPageChange = 1191;
const wchar_t kImages[] = L"\\ResidentFlash\\System\\Images\\FrameworkDemo\\";

template <class Done> bool WaitUntil(Done done) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start >= kWaitMs)
            return false;
        Sleep(20);
    }
    return true;
}

// A pixel of one of the demo's bitmaps, as the program draws it.
COLORREF BitmapPixel(const wchar_t* name, int x, int y) {
    const HBITMAP bitmap = SHLoadDIBitmap((std::wstring(kImages) + name).c_str());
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

class ListDemoProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowW(nullptr, L"LIST_DEMO"), nullptr) << "a demo is still running";
        m_photo = CreateWindowExW(0, L"STATIC", L"PHOTO_WINDOW", WS_POPUP, 0, 0, 10, 10, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(m_photo, nullptr);
    }
    void TearDown() override {
        if (m_process.hProcess) {
            if (m_frame)
                PostMessageW(m_frame, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(m_process.hProcess, kWaitMs) != WAIT_OBJECT_0)
                TerminateProcess(m_process.hProcess, 1);
            CloseHandle(m_process.hProcess);
        }
        if (m_photo)
            DestroyWindow(m_photo);
    }
    bool Start(const std::wstring& arguments) {
        const std::wstring exe = ce_test::ProgramFolder() + L"\\ListDemo.exe";
        std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        if (!CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &si, &m_process))
            return false;
        CloseHandle(m_process.hThread);
        return WaitUntil([&] { return (m_frame = FindWindowW(nullptr, L"LIST_DEMO")) != nullptr; });
    }
    // The page message the photo window got, taken from its queue.
    bool TakePage(MSG* msg) { return PeekMessageW(msg, m_photo, kPageChange, kPageChange, PM_REMOVE); }

    HWND m_photo = nullptr;
    HWND m_frame = nullptr;

  private:
    PROCESS_INFORMATION m_process{};
};

TEST_F(ListDemoProgram, TheTrackTurnsToThePageUnderTheFingerAndThePhotoWindowHearsOfIt) {
    // 34 pages over the 280 pixels of the track: y 262 is on page 18,
    // whose first entry is 108.
    ASSERT_TRUE(Start(L"tap 580 262"));
    MSG page{};
    ASSERT_TRUE(WaitUntil([&] { return TakePage(&page); }));
    EXPECT_EQ(page.wParam, 108u);
    EXPECT_EQ(page.lParam, 0);
    EXPECT_FALSE(TakePage(&page)) << "told once";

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

} // namespace
