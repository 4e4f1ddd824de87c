// A UI-library window on a main window of its own, as in a program: the
// window posts its notification ids to the main window (AfxGetMainWnd),
// and the tests read them from the queue. Touches are sent as the window
// messages a touch screen produces.
#pragma once

#include "ui/image_table.h"
#include "ui/window.h"

#include <afxwin.h>

#include <string>
#include <vector>

struct Post {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Post& other) const {
        return message == other.message && wParam == other.wParam && lParam == other.lParam;
    }
};
std::string Describe(const std::vector<Post>& posts);

// Distinct colours, each a solid bitmap of the fixture's image table.
enum TestImage {
    kImageBackground = 1,
    kImageNormal,
    kImagePressed,
    kImageSelected,
    kImageDisabled,
    kImageState1,
    kImageItem,
    kImageRow,
    kImageOther,
    kTestImageLimit
};
COLORREF ColourOf(TestImage image);

class CTestImages {
  public:
    // The background 800 x 480, every other image 200 x 200 of its colour.
    CTestImages();
    ~CTestImages();
    CTestImages(const CTestImages&) = delete;
    CTestImages& operator=(const CTestImages&) = delete;
    CUL2DImageTable* Table() { return &m_table; }

  private:
    CUL2DImageRow m_rows[kTestImageLimit];
    CUL2DImageTable m_table;
};

class CWindowFixture {
  public:
    // A main window (visible or not) at 0, 0, 800 x 480 with the window as
    // its child over all of it, its background the test background image.
    explicit CWindowFixture(bool visible = false);
    ~CWindowFixture();
    CWindowFixture(const CWindowFixture&) = delete;
    CWindowFixture& operator=(const CWindowFixture&) = delete;

    CUL2DWindow& Window() { return m_window; }
    CUL2DImageTable* Images() { return m_images.Table(); }
    HWND MainWindow() const { return m_main.m_hWnd; }

    // Sets the ids the programs use and gives each button i the rectangle
    // (100 i, 0, 90, 90), one state and the test images.
    void AddButtons(int count);

    void Down(int x, int y);
    void Move(int x, int y, bool buttonDown = true);
    void Up(int x, int y);
    void DoubleClick(int x, int y);
    void Tap(int x, int y) {
        Down(x, y);
        Up(x, y);
    }
    // The notifications posted to the main window since the last call.
    std::vector<Post> TakePosts();
    // Runs the thread's messages until `done` or the time is up.
    template <typename Done> bool PumpUntil(Done done, DWORD timeoutMs = 5000);

  private:
    CWnd m_main;
    CTestImages m_images;
    CUL2DWindow m_window;
};

template <typename Done> bool CWindowFixture::PumpUntil(Done done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    return true;
}

// Notification ids of the fixture, apart from the programs' ids so a
// missing or swapped post shows.
constexpr UINT kMsgLeave = WM_APP + 1;
constexpr UINT kMsgFreezeUp = WM_APP + 2;
constexpr UINT kMsgFreezeDown = WM_APP + 3;
constexpr UINT kMsgLockedUp = WM_APP + 4;
