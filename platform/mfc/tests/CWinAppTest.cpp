// The application object with its frame: borderless frames at the size
// the program sets, titles that stay as the program set them, commands
// routed from the frame to the application, the end of the main window,
// worker threads that find the main window, and command-line parsing.
#include "CDialogTestIds.h"

#include "testing/wait.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kAboutCommand = 0xE140;
constexpr UINT kWorkerMessage = WM_APP + 7;

class CTestApp : public CWinApp {
  public:
    int aboutCalls = 0;

  protected:
    afx_msg void OnAppAbout() { ++aboutCalls; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
ON_COMMAND(kAboutCommand, OnAppAbout)
END_MESSAGE_MAP()

CTestApp theApp;

bool g_frameDeleted = false;
SIZE g_frameSize = {0, 0}; // 0: keep the frame's default size

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)

  public:
    std::vector<std::pair<WPARAM, DWORD>> workerPosts;
    ~CTestFrame() override { g_frameDeleted = true; }

  protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        if (!CFrameWnd::PreCreateWindow(cs))
            return FALSE;
        cs.lpszClass = AfxRegisterWndClass(0);
        if (g_frameSize.cx) {
            cs.cx = g_frameSize.cx;
            cs.cy = g_frameSize.cy;
        }
        return TRUE;
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        SetWindowText(L"TEST_FRAME_WINDOW");
        return 0;
    }
    afx_msg LRESULT OnWorker(WPARAM wParam, LPARAM lParam) {
        workerPosts.emplace_back(wParam, static_cast<DWORD>(lParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CTestFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
ON_WM_CREATE()
ON_MESSAGE(kWorkerMessage, OnWorker)
END_MESSAGE_MAP()

template <typename Done> bool PumpUntil(Done done, DWORD timeoutMs = 5000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

CString TitleOf(HWND hWnd) {
    wchar_t title[64] = {};
    GetWindowTextW(hWnd, title, 64);
    return CString(title);
}

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_frameDeleted = false;
        g_frameSize = {0, 0};
    }
    void TearDown() override {
        if (!g_frameDeleted && frame && frame->m_hWnd)
            frame->DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        // Leave no WM_QUIT for the next test.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }
    CTestFrame* CreateFrame() {
        CObject* object = RUNTIME_CLASS(CTestFrame)->CreateObject();
        frame = dynamic_cast<CTestFrame*>(object);
        theApp.m_pMainWnd = frame;
        EXPECT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        return frame;
    }
    CTestFrame* frame = nullptr;
};

TEST_F(FrameTest, RuntimeClassCreatesAndNamesTheFrame) {
    CObject* object = RUNTIME_CLASS(CTestFrame)->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CTestFrame");
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CWinApp)));
    EXPECT_EQ(RUNTIME_CLASS(CWinApp)->CreateObject(), nullptr) << "not dynamically creatable";
    delete object;
    g_frameDeleted = false;
}

TEST_F(FrameTest, OverlappedStyleBecomesABorderlessPopupOverTheScreen) {
    CreateFrame();
    ASSERT_NE(frame->m_hWnd, nullptr);
    const DWORD style = frame->GetStyle();
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0u);
    EXPECT_EQ(GetMenu(frame->m_hWnd), nullptr);
    CRect rect;
    frame->GetWindowRect(rect);
    EXPECT_EQ(rect, CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    CRect client;
    frame->GetClientRect(client);
    EXPECT_EQ(client.Size(), rect.Size()) << "no border takes room";
}

TEST_F(FrameTest, SizeSetInPreCreateWindowIsKept) {
    g_frameSize = {240, 51};
    CreateFrame();
    CRect rect;
    frame->GetWindowRect(rect);
    EXPECT_EQ(rect, CRect(0, 0, 240, 51));
}

TEST_F(FrameTest, TitleSetByTheProgramIsNeverRewritten) {
    CreateFrame();
    EXPECT_EQ(TitleOf(frame->m_hWnd), CString(L"TEST_FRAME_WINDOW"));
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    frame->SendMessage(WM_SETFOCUS);
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(FindWindowW(nullptr, L"TEST_FRAME_WINDOW"), frame->m_hWnd);
    EXPECT_EQ(TitleOf(frame->m_hWnd), CString(L"TEST_FRAME_WINDOW"));
}

TEST_F(FrameTest, CommandsReachTheApplicationThroughTheFrame) {
    CreateFrame();
    theApp.aboutCalls = 0;
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kAboutCommand, 0), 0);
    EXPECT_EQ(theApp.aboutCalls, 1);
    EXPECT_FALSE(frame->OnCmdMsg(kAboutCommand + 1, CN_COMMAND, nullptr, nullptr));
}

TEST_F(FrameTest, DestroyingTheMainWindowEndsTheLoopAndDeletesTheFrame) {
    CreateFrame();
    ASSERT_EQ(AfxGetMainWnd(), frame);
    frame->DestroyWindow();
    EXPECT_TRUE(g_frameDeleted);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

UINT AFX_CDECL PostFromWorker(LPVOID param) {
    // The main window is the application's from every thread.
    CWnd* mainWnd = AfxGetMainWnd();
    const int priority = GetThreadPriority(GetCurrentThread());
    if (mainWnd)
        mainWnd->PostMessage(kWorkerMessage, reinterpret_cast<WPARAM>(param),
                             static_cast<LPARAM>(priority));
    return 0;
}

TEST_F(FrameTest, WorkerThreadsPostToTheMainWindow) {
    CreateFrame();
    CWinThread* thread =
        AfxBeginThread(PostFromWorker, reinterpret_cast<LPVOID>(5), THREAD_PRIORITY_BELOW_NORMAL);
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !frame->workerPosts.empty(); }));
    EXPECT_EQ(frame->workerPosts[0].first, 5u);
    EXPECT_EQ(static_cast<int>(frame->workerPosts[0].second), THREAD_PRIORITY_BELOW_NORMAL);
}

UINT AFX_CDECL WaitForEvent(LPVOID param) {
    return WaitForSingleObject(static_cast<HANDLE>(param), 5000) == WAIT_OBJECT_0 ? 11 : 12;
}

TEST(CWinThreadTest, SuspendedThreadWithoutAutoDelete) {
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    CWinThread* thread =
        AfxBeginThread(WaitForEvent, event, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    SetEvent(event);
    ASSERT_EQ(WaitForSingleObject(thread->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread->m_hThread, &code);
    EXPECT_EQ(code, 11u);
    delete thread;
    CloseHandle(event);
}

UINT AFX_CDECL EndEarly(LPVOID) {
    AfxEndThread(77);
    return 78;
}

TEST(CWinThreadTest, AfxEndThreadEndsAWorkerWithItsCode) {
    CWinThread* thread =
        AfxBeginThread(EndEarly, nullptr, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    ASSERT_EQ(WaitForSingleObject(thread->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(thread->m_hThread, &code);
    EXPECT_EQ(code, 77u);
    delete thread;
}

// Ends itself once it is up.
class CClosingDialog : public CDialog {
  public:
    CClosingDialog() : CDialog(IDD_BUTTONS) {}

  protected:
    BOOL OnInitDialog() override {
        PostMessage(WM_CLOSE);
        return CDialog::OnInitDialog();
    }
};

TEST(CWinAppTest, ModalDialogAsTheMainWindowEndsTheLoop) {
    // A dialog program: the dialog is the main window and owns no parent.
    CClosingDialog dialog;
    theApp.m_pMainWnd = &dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

UINT AFX_CDECL AnswerMessageBox(LPVOID) {
    // The box is captioned with the application's name.
    HWND box = nullptr;
    if (!test_support::WaitFor([&] { return (box = FindWindowW(L"#32770", theApp.m_pszAppName)); },
                               5000))
        return 0;
    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    return 1;
}

TEST(CWinAppTest, AfxMessageBoxReturnsTheAnswer) {
    CWinThread* answerer = AfxBeginThread(AnswerMessageBox, nullptr);
    ASSERT_NE(answerer, nullptr);
    EXPECT_EQ(AfxMessageBox(L"Timeshifting is still in running!!", MB_OKCANCEL), IDCANCEL);
}

class CRecordingInfo : public CCommandLineInfo {
  public:
    std::vector<std::wstring> params;
    void ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast) override {
        params.push_back(std::wstring(bFlag ? L"flag:" : L"") + pszParam +
                         (bLast ? L"|last" : L""));
        CCommandLineInfo::ParseParam(pszParam, bFlag, bLast);
    }
};

TEST(CWinAppTest, ParseCommandLineHandsOutEachArgument) {
    struct {
        const wchar_t* line;
        std::vector<std::wstring> expected;
    } cases[] = {
        {L"7", {L"7|last"}},
        {L"", {}},
        {L"1 -nologo \"two words\"", {L"1", L"flag:nologo", L"two words|last"}},
        {L"/x 0", {L"flag:x", L"0|last"}},
    };
    LPWSTR saved = theApp.m_lpCmdLine;
    for (const auto& c : cases) {
        theApp.m_lpCmdLine = const_cast<LPWSTR>(c.line);
        CRecordingInfo info;
        theApp.ParseCommandLine(info);
        EXPECT_EQ(info.params, c.expected) << "command line: " << c.line;
    }
    theApp.m_lpCmdLine = saved;

    CCommandLineInfo base;
    theApp.m_lpCmdLine = const_cast<LPWSTR>(L"1");
    theApp.ParseCommandLine(base);
    theApp.m_lpCmdLine = saved;
    EXPECT_EQ(base.m_strFileName, CString(L"1"));
}

TEST(CWinAppTest, ApplicationDefaults) {
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_EQ(AfxGetInstanceHandle(), GetModuleHandleW(nullptr));
    EXPECT_STRNE(theApp.m_pszAppName, L"");
    theApp.SetRegistryKey(L"Local AppWizard-Generated Applications");
    EXPECT_STREQ(theApp.m_pszRegistryKey, L"Local AppWizard-Generated Applications");
}

} // namespace
