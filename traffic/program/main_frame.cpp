#include "main_frame.h"

#include "common/message_names.h"
#include "common/window_titles.h"

#include <ce/debug.h>

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_TIMER()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Registered when the program starts ("ANTENNA_LEVEL" by the shell's ports).
const UINT g_msgNavigationBroadcast = RegisterWindowMessageW(ipc::message_name::KVL_MSG_BROADCAST);
const UINT g_msgTpegSwitching = RegisterWindowMessageW(ipc::message_name::SWITCHING_TPEGSHELL);

constexpr UINT kViewId = 0xE900; // the first pane of a frame
constexpr WPARAM BM_NOTIFY_DESTROY_CODE = 1005;
constexpr WPARAM BM_NOTIFY_START_CODE = 1013;

} // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetWindowText(ipc::title::TPEGSHELL);
    CRect client;
    GetClientRect(&client);
    // A plain child that paints nothing: the shell has no screen.
    if (!m_view.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, client, this, kViewId))
        NKDbgPrintfW(L"[TS] the view cannot be made: %lu\r\n", GetLastError());
    m_ports = std::make_unique<traffic::Win32ShellPorts>(m_hWnd);
    m_control = std::make_unique<traffic::CTmiCallFunctions>(*m_ports);
    m_control->Start();
    return 0;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == g_msgTpegSwitching && message != 0) {
        OnTpegSwitching(lParam);
        return 0;
    }
    if (message == g_msgNavigationBroadcast && message != 0)
        OnNavigationBroadcast(wParam);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnTpegSwitching(LPARAM lParam) {
    if (lParam == 0)
        NKDbgPrintfW(
            L"OnTpegSwitching==================================================181818\r\n");
    else if (lParam == 1)
        NKDbgPrintfW(
            L"OnTpegSwitching==================================================28282828\r\n");
}

void CMainFrame::OnNavigationBroadcast(WPARAM wParam) {
    if (wParam == BM_NOTIFY_DESTROY_CODE)
        NKDbgPrintfW(
            L"BM_NOTIFY_DESTROY==================================================181818\r\n");
    else if (wParam == BM_NOTIFY_START_CODE)
        NKDbgPrintfW(
            L"BM_NOTIFY_START==================================================181818\r\n");
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (m_control)
        m_control->TimerProcessing(nIDEvent);
    Default();
}

void CMainFrame::OnDestroy() {
    if (m_control)
        m_control->Close();
    CFrameWnd::OnDestroy();
}
