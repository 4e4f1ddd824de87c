#include "revguide_dialog.h"

#include "revguide_ids.h"

#include "ce/copy_data.h"
#include "ce/debug.h"
#include "ce/transparent_image.h"
#include "common/fixed_messages.h"
#include "common/io_control.h"
#include "common/window_titles.h"

namespace {

constexpr UINT_PTR kCameraPollTimer = 10;
constexpr UINT kCameraPollMs = 200;
constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 480;
// The board shows the camera picture wherever this colour is painted.
constexpr COLORREF kVideoKeyColour = 0x100010;
// Where the guide-line bitmap goes, and its size.
constexpr int kLinesLeft = 55;
constexpr int kLinesTop = 200;
constexpr int kLinesWidth = 690;
constexpr int kLinesHeight = 250;
// A hung navigation is not waited for longer.
constexpr UINT kNaviSendLimitMs = 1000;

// Set once the board has been switched to the parking-line picture.
bool g_bParkingLineOn = false;

// The navigation redraws the map the dialog covered.
void NotifyNavigation() {
    const HWND navi = FindWindowW(nullptr, ipc::title::NAVIGATION_VOICE);
    if (navi == nullptr)
        return;
    // The unit sends this without waiting; WM_COPYDATA must be a plain send
    // here, bounded instead.
    ce::SendCopyData(navi, 0, ipc::navigation_command::NAV_REDRAW, nullptr, 0, kNaviSendLimitMs);
}

} // namespace

BEGIN_MESSAGE_MAP(CRevguideDlg, CDialog)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CRevguideDlg::CRevguideDlg() : CDialog(IDD_REVGUIDE_DIALOG) {
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

BOOL CRevguideDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    SetWindowText(ipc::title::REVGUIDE);
    m_width = kScreenWidth;
    m_height = kScreenHeight;
    m_closing = false;
    PlaceTopmost();
    if (SetTimer(kCameraPollTimer, kCameraPollMs) == 0)
        NKDbgPrintfW(L"REVGUIDE___SetTimer failed: %lu\r\n", GetLastError());
    return TRUE;
}

LRESULT CRevguideDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE)
        StartClosing();
    else if (message == ipc::fixed_message::WM_REAR_CAM)
        OnRearCam(wParam, lParam);
    return CDialog::WindowProc(message, wParam, lParam);
}

void CRevguideDlg::OnRearCam(WPARAM wParam, LPARAM lParam) {
    namespace fixed = ipc::fixed_message;
    NKDbgPrintfW(L"WM_TELMOEVENT ------- WPARAM(%d), LPARAM(%d)\r\n", static_cast<int>(wParam),
                 static_cast<int>(lParam));
    if (wParam == fixed::kRearCamOff) {
        if (HDC dc = ::GetDC(m_hWnd)) {
            RECT all = {0, 0, m_width, m_height};
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            ::ReleaseDC(m_hWnd, dc);
        }
        StartClosing();
        PostMessage(WM_CLOSE);
        return;
    }
    if (wParam == fixed::kRearCamOn) {
        if (lParam == fixed::kRearCamReverse) {
            NKDbgPrintfW(
                L"WM_TELMOEVENT ------- WPARAM(%d), LPARAM(%d) -- ChangeToParkingLine()\r\n", 1, 2);
            ChangeToParkingLine();
        }
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        m_closing = false;
    }
}

void CRevguideDlg::StartClosing() {
    ShowWindow(SW_HIDE);
    NotifyNavigation();
    m_closing = true;
}

void CRevguideDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kCameraPollTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    if (GetRearCamStatus() == 0) {
        KillTimer(kCameraPollTimer);
        PostMessage(WM_CLOSE);
    }
}

void CRevguideDlg::OnPaint() {
    CPaintDC paint(this);
    if (m_closing)
        return;
    PaintLines(paint.m_hDC);
    if (!g_bParkingLineOn) {
        ChangeToParkingLine();
        g_bParkingLineOn = true;
    }
    PlaceTopmost();
    NKDbgPrintfW(L"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n");
}

// Drawn off screen first, so the window never shows half a picture.
void CRevguideDlg::PaintLines(HDC target) {
    HDC memory = CreateCompatibleDC(target);
    HBITMAP surface = memory ? CreateCompatibleBitmap(target, m_width, m_height) : nullptr;
    if (surface == nullptr) {
        NKDbgPrintfW(L"REVGUIDE___no drawing surface: %lu\r\n", GetLastError());
        if (memory)
            DeleteDC(memory);
        return;
    }
    HGDIOBJ previous = SelectObject(memory, surface);
    RECT all = {0, 0, m_width, m_height};
    if (HBRUSH key = CreateSolidBrush(kVideoKeyColour)) {
        FillRect(memory, &all, key);
        DeleteObject(key);
    }
    // A missing bitmap leaves the key colour alone.
    if (HBITMAP lines = LoadBitmapW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDB_PARKING_LINE))) {
        TransparentImage(memory, kLinesLeft, kLinesTop, kLinesWidth, kLinesHeight, lines, 0, 0,
                         kLinesWidth, kLinesHeight, RGB(0, 0, 0));
        DeleteObject(lines);
    }
    BitBlt(target, 0, 0, m_width, m_height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(surface);
    DeleteDC(memory);
}

void CRevguideDlg::PlaceTopmost() {
    SetWindowPos(&wndTopMost, 0, 0, m_width, m_height, SWP_SHOWWINDOW);
}

// The paint covers the whole window.
BOOL CRevguideDlg::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CRevguideDlg::OnLButtonUp(UINT, CPoint) {}
