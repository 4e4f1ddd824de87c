// Message maps on real windows: standard handlers with MFC's signatures,
// commands, registered messages, a message above 0xFFFF, a derived class
// overriding one entry while its base handles the others, and default
// handling of what no map names.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

UINT g_registeredPing = 0;
constexpr UINT kHighMessage = 84041; // above 0xFFFF, as the navigation's
constexpr UINT kAppMessage = WM_APP + 1;
constexpr UINT kOverridden = WM_APP + 2;
constexpr UINT kCommandId = 1001;

class CBaseWnd : public CWnd {
  public:
    std::vector<std::string> calls;
    LPCREATESTRUCT createStruct = nullptr;

  protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        calls.push_back("base:create");
        createStruct = cs;
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnTimer(UINT_PTR id) {
        calls.push_back("base:timer " + std::to_string(id));
        KillTimer(id);
    }
    afx_msg LRESULT OnApp(WPARAM wParam, LPARAM lParam) {
        calls.push_back("base:app");
        return static_cast<LRESULT>(wParam + lParam);
    }
    afx_msg LRESULT OnOverridden(WPARAM, LPARAM) {
        calls.push_back("base:overridden");
        return 1;
    }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM) {
        calls.push_back("base:ping");
        return static_cast<LRESULT>(wParam * 2);
    }
    afx_msg LRESULT OnHigh(WPARAM wParam, LPARAM lParam) {
        calls.push_back("base:high " + std::to_string(wParam) + "," + std::to_string(lParam));
        return 7;
    }
    afx_msg void OnCommandId() { calls.push_back("base:command"); }
    afx_msg void OnDestroy() {
        calls.push_back("base:destroy");
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_MESSAGE(kAppMessage, OnApp)
ON_MESSAGE(kOverridden, OnOverridden)
ON_MESSAGE(kHighMessage, OnHigh)
ON_REGISTERED_MESSAGE(g_registeredPing, OnPing)
ON_COMMAND(kCommandId, OnCommandId)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
  public:
    CPoint lastPoint;
    UINT lastFlags = 0;
    std::string copied;

  protected:
    afx_msg LRESULT OnOverriddenHere(WPARAM, LPARAM) {
        calls.push_back("derived:overridden");
        return 2;
    }
    afx_msg void OnLButtonDown(UINT flags, CPoint point) {
        calls.push_back("derived:lbuttondown");
        lastFlags = flags;
        lastPoint = point;
    }
    afx_msg void OnLButtonDblClk(UINT, CPoint point) {
        calls.push_back("derived:dblclk");
        lastPoint = point;
    }
    afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* cds) {
        calls.push_back("derived:copydata");
        copied.assign(static_cast<const char*>(cds->lpData), cds->cbData);
        return pWnd == nullptr && cds->dwData == 196;
    }
    afx_msg void OnSetFocus(CWnd*) { calls.push_back("derived:setfocus"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_MESSAGE(kOverridden, OnOverriddenHere)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_COPYDATA()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

// Pumps this thread's messages until done() or the time is up.
template <typename Done> bool PumpUntil(Done done, DWORD timeoutMs = 5000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

bool Contains(const std::vector<std::string>& calls, const std::string& call) {
    for (const std::string& c : calls) {
        if (c == call)
            return true;
    }
    return false;
}

class MessageMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_registeredPing = RegisterWindowMessageW(L"MFC_TEST_PING");
        ASSERT_NE(g_registeredPing, 0u);
        ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), L"MessageMapTest", WS_POPUP, 0,
                                 0, 100, 80, nullptr, nullptr));
    }
    void TearDown() override {
        if (wnd.m_hWnd)
            wnd.DestroyWindow();
    }
    CDerivedWnd wnd;
};

TEST_F(MessageMapTest, CreateReachesTheMapBeforeCreateWindowReturns) {
    ASSERT_FALSE(wnd.calls.empty());
    EXPECT_EQ(wnd.calls.front(), "base:create");
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    CString title;
    wnd.GetWindowText(title);
    EXPECT_EQ(title, CString(L"MessageMapTest"));
}

TEST_F(MessageMapTest, DerivedEntryWinsAndBaseHandlesTheRest) {
    wnd.calls.clear();
    EXPECT_EQ(wnd.SendMessage(kOverridden), 2);
    EXPECT_EQ(wnd.SendMessage(kAppMessage, 3, 4), 7);
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"derived:overridden", "base:app"}));
}

TEST_F(MessageMapTest, RegisteredAndHighMessages) {
    wnd.calls.clear();
    EXPECT_EQ(wnd.SendMessage(g_registeredPing, 21), 42);
    ASSERT_TRUE(wnd.PostMessage(kHighMessage, 5, 6));
    ASSERT_TRUE(PumpUntil([&] { return wnd.calls.size() == 2; }));
    EXPECT_EQ(wnd.calls[0], "base:ping");
    EXPECT_EQ(wnd.calls[1], "base:high 5,6");
    // The low 16 bits of the high message are not a message of their own.
    wnd.calls.clear();
    wnd.SendMessage(kHighMessage & 0xFFFF);
    EXPECT_TRUE(wnd.calls.empty());
}

TEST_F(MessageMapTest, CommandsFromMenusAcceleratorsAndButtons) {
    wnd.calls.clear();
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(kCommandId, 0), 0), 1);
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(kCommandId, 1), 0), 1) << "accelerator";
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(kCommandId + 1, 0), 0);
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"base:command", "base:command"}));
}

TEST_F(MessageMapTest, StandardHandlersGetMfcArguments) {
    wnd.calls.clear();
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(-3), 479));
    EXPECT_EQ(wnd.lastPoint, CPoint(-3, 479));
    EXPECT_EQ(wnd.lastFlags, static_cast<UINT>(MK_LBUTTON));
    wnd.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(12, 34));
    EXPECT_EQ(wnd.lastPoint, CPoint(12, 34));

    const char payload[] = "record";
    COPYDATASTRUCT cds = {196, sizeof(payload) - 1, const_cast<char*>(payload)};
    EXPECT_EQ(wnd.SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds)), TRUE);
    EXPECT_EQ(wnd.copied, "record");

    ASSERT_NE(wnd.SetTimer(3, 10), 0u);
    ASSERT_TRUE(PumpUntil([&] { return Contains(wnd.calls, "base:timer 3"); }));
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"derived:lbuttondown", "derived:dblclk",
                                                   "derived:copydata", "base:timer 3"}));
}

TEST_F(MessageMapTest, UnmappedMessagesGetDefaultHandling) {
    // WM_GETTEXTLENGTH has no entry: DefWindowProc answers it.
    EXPECT_EQ(wnd.SendMessage(WM_GETTEXTLENGTH), static_cast<LRESULT>(wcslen(L"MessageMapTest")));
    wnd.SetWindowText(L"renamed");
    EXPECT_EQ(wnd.GetWindowTextLength(), 7);
}

TEST_F(MessageMapTest, DestroyDetachesTheObject) {
    HWND hWnd = wnd.m_hWnd;
    ASSERT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_TRUE(Contains(wnd.calls, "base:destroy"));
}

TEST(CWndTest, ChildCreateAddsWsChildAndTheId) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"parent", WS_POPUP, 0, 0, 200, 100,
                                nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(
        child.Create(nullptr, L"ViewWindow", WS_VISIBLE, CRect(0, 0, 200, 100), &parent, 65010));
    EXPECT_TRUE(child.GetStyle() & WS_CHILD);
    EXPECT_EQ(child.GetDlgCtrlID(), 65010);
    EXPECT_EQ(parent.GetDlgItem(65010), &child);
    EXPECT_EQ(child.GetParent(), &parent);
    // The default class sends double clicks.
    wchar_t className[128] = {};
    GetClassNameW(child.m_hWnd, className, 128);
    WNDCLASSW wc = {};
    ASSERT_TRUE(GetClassInfoW(AfxGetInstanceHandle(), className, &wc));
    EXPECT_TRUE(wc.style & CS_DBLCLKS);
    parent.DestroyWindow();
    EXPECT_EQ(child.m_hWnd, nullptr) << "children are detached with their parent";
}

TEST(CWndTest, FromHandleWrapsForeignWindowsTemporarily) {
    HWND desktop = GetDesktopWindow();
    CWnd* wrapper = CWnd::FromHandle(desktop);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hWnd, desktop);
    EXPECT_EQ(CWnd::FromHandle(desktop), wrapper) << "one wrapper per handle";
    EXPECT_EQ(CWnd::FromHandlePermanent(desktop), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

TEST(CWndTest, AfxRegisterWndClassIsStable) {
    LPCWSTR first = AfxRegisterWndClass(0);
    LPCWSTR second = AfxRegisterWndClass(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_STRNE(first, AfxRegisterWndClass(CS_DBLCLKS));
}

} // namespace
