// A program built only on the MFC subset: its frame takes the title given
// on the command line, sets its own size (800x480) and handles its
// messages through a message map. Started while a window of that title
// exists, it tells that window and ends without a frame. A worker thread
// that never ends posts to the main window; the process still ends when
// the UI thread's loop does, or when the UI thread ends itself.
#include "mfc_probe_protocol.h"

#include <afxwin.h>

namespace {

UINT g_pingMessage = RegisterWindowMessageW(mfc_probe::kPingMessage);
UINT g_foundMessage = RegisterWindowMessageW(mfc_probe::kFoundMessage);
UINT g_endThreadMessage = RegisterWindowMessageW(mfc_probe::kEndThreadMessage);
constexpr UINT kWorkerMessage = WM_APP + 1;
int g_exitCode = 0;

class CProbeInfo : public CCommandLineInfo {
  public:
    CString m_strTitle;
    void ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL) override {
        if (!bFlag)
            m_strTitle = pszParam;
    }
};

class CProbeFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CProbeFrame)

  public:
    CString m_strTitle;

  protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        if (!CFrameWnd::PreCreateWindow(cs))
            return FALSE;
        cs.lpszClass = AfxRegisterWndClass(0);
        cs.cx = 800;
        cs.cy = 480;
        return TRUE;
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        SetWindowText(m_strTitle);
        return 0;
    }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam) {
        return static_cast<LRESULT>(wParam + lParam) +
               (m_bWorkerPosted ? mfc_probe::kWorkerBonus : 0);
    }
    afx_msg LRESULT OnFound(WPARAM, LPARAM) {
        g_exitCode = mfc_probe::kExitFoundByPeer;
        DestroyWindow();
        return 0;
    }
    afx_msg LRESULT OnEndThread(WPARAM wParam, LPARAM) { AfxEndThread(static_cast<UINT>(wParam)); }
    afx_msg LRESULT OnWorker(WPARAM, LPARAM) {
        m_bWorkerPosted = true;
        return 0;
    }
    afx_msg BOOL OnCopyData(CWnd*, COPYDATASTRUCT* cds) {
        return cds->dwData == mfc_probe::kCopyCode && cds->cbData == 4;
    }
    DECLARE_MESSAGE_MAP()

  private:
    bool m_bWorkerPosted = false;
};

IMPLEMENT_DYNCREATE(CProbeFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CProbeFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_COPYDATA()
ON_REGISTERED_MESSAGE(g_pingMessage, OnPing)
ON_REGISTERED_MESSAGE(g_foundMessage, OnFound)
ON_REGISTERED_MESSAGE(g_endThreadMessage, OnEndThread)
ON_MESSAGE(kWorkerMessage, OnWorker)
END_MESSAGE_MAP()

UINT AFX_CDECL Worker(LPVOID) {
    AfxGetMainWnd()->PostMessage(kWorkerMessage);
    for (;;)
        Sleep(1000);
}

class CProbeApp : public CWinApp {
  public:
    BOOL InitInstance() override {
        CProbeInfo info;
        ParseCommandLine(info);
        if (info.m_strTitle.IsEmpty()) {
            g_exitCode = mfc_probe::kExitNoTitle;
            return FALSE;
        }
        if (HWND first = FindWindowW(nullptr, info.m_strTitle)) {
            ::PostMessageW(first, g_foundMessage, 0, 0);
            g_exitCode = mfc_probe::kExitFoundFirst;
            return FALSE;
        }
        auto* frame = new CProbeFrame;
        frame->m_strTitle = info.m_strTitle;
        m_pMainWnd = frame;
        frame->LoadFrame(128);
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        return AfxBeginThread(Worker, nullptr) != nullptr;
    }
    int ExitInstance() override {
        CWinApp::ExitInstance();
        return g_exitCode;
    }
};

CProbeApp theApp;

} // namespace
