#include "main_frame.h"

#include "swiftbar_cells.h"
#include "swiftbar_program.h"

#include "ce/debug.h"
#include "common/fixed_messages.h"
#include "common/message_names.h"
#include "ipc/gui_message_global.h"
#include "ui/image_table.h"

IMPLEMENT_DYNCREATE(CMainFrame, CGuiFrame)

BEGIN_MESSAGE_MAP(CMainFrame, CGuiFrame)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : CGuiFrame(kSwiftbarProgram, &g_swiftbarImages) {}

BOOL CMainFrame::BuildScreen() {
    m_uiMsgSwiftbar = ::RegisterWindowMessageW(ipc::message_name::KVL_MSG_SWIFTBAR);
    // Without these the bar would stay over the map for good.
    if (SetTimer(kSwiftbarCloseTimer, kSwiftbarCloseMs, nullptr) == 0 ||
        SetTimer(kSwiftbarForegroundTimer, kSwiftbarForegroundMs, nullptr) == 0) {
        NKDbgPrintfW(L"\n SWIFTBAR SetTimer failed: %lu", GetLastError());
        return FALSE;
    }
    MoveWindow(0, 0, kSwiftbarWidth, kSwiftbarHeight, TRUE);
    SetWindowPos(&CWnd::wndTop, 10, 10, kSwiftbarWidth, kSwiftbarHeight, SWP_SHOWWINDOW);
    SetForegroundWindow();
    return TRUE;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The bar goes when the rear camera comes or goes.
    if (message == ipc::fixed_message::WM_REAR_CAM)
        EndProgram();
    return CGuiFrame::WindowProc(message, wParam, lParam);
}

void CMainFrame::DrawCell(CDC* dc, int image, int x) {
    m_pImages->SetTransparent(TRUE, kImageKeyColour);
    m_pImages->DrawPartEx(dc, image, x, 0, kSwiftbarCellWidth, kSwiftbarHeight, 0, 0, SRCCOPY);
}

void CMainFrame::OnPaint() {
    CPaintDC dc(this);
    for (const SwiftbarCell& cell : kSwiftbarCells)
        DrawCell(&dc, cell.normalImage, cell.x);
}

BOOL CMainFrame::OnEraseBkgnd(CDC* pDC) {
    // Nothing is filled: what lies under the bar shows around its keys.
    pDC->SetBkMode(TRANSPARENT);
    return TRUE;
}

void CMainFrame::OnLButtonDown(UINT, CPoint point) {
    CClientDC dc(this);
    for (const SwiftbarCell& cell : kSwiftbarCells) {
        if (PressAreaHolds(cell, point.x, point.y))
            DrawCell(&dc, cell.pressedImage, cell.x);
    }
}

void CMainFrame::OnLButtonUp(UINT, CPoint point) {
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW | SWP_NOOWNERZORDER);
    for (const SwiftbarCell& cell : kSwiftbarCells) {
        if (!ReleaseAreaHolds(cell, point.x, point.y))
            continue;
        NKDbgPrintfW(L"%ls", cell.log);
        g_MessageGlobal.postMessageToController(static_cast<int>(cell.request), 0);
    }
    PostMessage(WM_CLOSE, 0, 0);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (SwiftbarTimerCloses(nIDEvent, ::GetForegroundWindow() == m_hWnd))
        PostMessage(WM_CLOSE, 0, 0);
}
