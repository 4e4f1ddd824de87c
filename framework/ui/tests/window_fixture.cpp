#include "window_fixture.h"

#include "surface.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The application object: AfxGetMainWnd is its main window.
CWinApp g_testApp(L"FrameworkWindowTest");

const COLORREF kColours[kTestImageLimit] = {
    RGB(0, 0, 0),    RGB(10, 20, 30),  RGB(200, 0, 0),   RGB(0, 200, 0),   RGB(0, 0, 200),
    RGB(90, 90, 90), RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 0, 200), RGB(120, 60, 30),
};

TestImage g_paintedImage;
COLORREF PaintedColour(int, int) {
    return ColourOf(g_paintedImage);
}

} // namespace

COLORREF ColourOf(TestImage image) {
    return kColours[image];
}

std::string Describe(const std::vector<Post>& posts) {
    std::ostringstream out;
    for (const Post& post : posts)
        out << "{" << post.message << ", " << post.wParam << ", " << post.lParam << "} ";
    return out.str();
}

CTestImages::CTestImages() : m_rows{}, m_table(m_rows, kTestImageLimit, kTestImageLimit) {
    // Ids 1 .. limit - 1, then the terminating row.
    for (int i = 0; i + 1 < kTestImageLimit; ++i) {
        g_paintedImage = static_cast<TestImage>(i + 1);
        m_rows[i].id = g_paintedImage;
        const bool background = g_paintedImage == kImageBackground;
        m_rows[i].bitmap =
            MakeBitmap(background ? 800 : 200, background ? 480 : 200, PaintedColour);
    }
    m_rows[kTestImageLimit - 1].id = kTestImageLimit;
}

CTestImages::~CTestImages() {
    for (CUL2DImageRow& row : m_rows)
        if (row.bitmap)
            DeleteObject(row.bitmap);
}

CWindowFixture::CWindowFixture(bool visible) {
    const DWORD style = WS_POPUP | (visible ? WS_VISIBLE : 0);
    EXPECT_TRUE(m_main.CreateEx(0, AfxRegisterWndClass(0), L"UI_WINDOW_TEST", style, 0, 0, 800, 480,
                                nullptr, nullptr));
    g_testApp.m_pMainWnd = &m_main;
    m_window.SetImageTable(m_images.Table());
    m_window.m_nBackgroundImage = kImageBackground;
    EXPECT_TRUE(m_window.Create(&m_main, 0, 0, 800, 480, kViewWindowId));
    if (visible)
        m_main.UpdateWindow();
    TakePosts();
}

CWindowFixture::~CWindowFixture() {
    m_window.DestroyWindow();
    m_main.DestroyWindow();
    g_testApp.m_pMainWnd = nullptr;
}

void CWindowFixture::AddButtons(int count) {
    CUL2DWindow& w = m_window;
    w.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    w.m_uiMsgButtonUp = UM_BUTTON_UP;
    w.m_uiMsgLButtonDown = UM_LBUTTON_DOWN;
    w.m_uiMsgLButtonUp = UM_LBUTTON_UP;
    w.m_uiMsgButtonLeave = kMsgLeave;
    w.m_uiMsgFreezeLButtonUp = kMsgFreezeUp;
    w.m_uiMsgFreezeLButtonDown = kMsgFreezeDown;
    w.m_uiMsgLockedLButtonUp = kMsgLockedUp;
    w.m_nButtonCount = count;
    for (int i = 0; i < count; ++i) {
        CUL2DButton& button = w.m_buttonArray[i];
        button.SetVisible(true);
        button.SetPos(100 * i, 0);
        button.SetSize(90, 90);
        button.SetTouchPos(100 * i, 0);
        button.SetTouchSize(90, 90);
        button.SetStateCount(1);
        button.SetStateImages(0, kImageNormal, kImagePressed, kImageSelected);
        button.SetDisabledImage(kImageDisabled);
    }
}

void CWindowFixture::Down(int x, int y) {
    m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}
void CWindowFixture::Move(int x, int y, bool buttonDown) {
    m_window.SendMessage(WM_MOUSEMOVE, buttonDown ? MK_LBUTTON : 0, MAKELPARAM(x, y));
}
void CWindowFixture::Up(int x, int y) {
    m_window.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}
void CWindowFixture::DoubleClick(int x, int y) {
    m_window.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
}

std::vector<Post> CWindowFixture::TakePosts() {
    std::vector<Post> posts;
    MSG msg;
    // Only the range the notifications use: a visible main window also
    // has paints pending, which PeekMessage would return over and over.
    while (PeekMessageW(&msg, m_main.m_hWnd, WM_USER, 0xFFFF, PM_REMOVE))
        posts.push_back(Post{msg.message, msg.wParam, msg.lParam});
    return posts;
}
