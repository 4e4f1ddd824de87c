#include "main_frame.h"

#include "swiftbar_cells.h"
#include "swiftbar_program.h"
#include "swiftbar_shape.h"

#include "ce/debug.h"
#include "common/fixed_messages.h"
#include "common/message_names.h"
#include "ipc/gui_message_global.h"
#include "ui/image_row.h"
#include "ui/image_table.h"
#include "ui/paint_timing.h"

#include <cstdint>
#include <vector>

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
    ShapeToKeys();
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

namespace {

// The image key colour as a 32-bit DIB holds it (0x00RRGGBB).
constexpr uint32_t kDibKey = (uint32_t{GetRValue(kImageKeyColour)} << 16) |
                             (uint32_t{GetGValue(kImageKeyColour)} << 8) |
                             GetBValue(kImageKeyColour);

// Appends the runs of a cell image's drawn part (its top-left cell-sized
// corner, as DrawCell copies it) that are not the key colour.
bool AppendKeyRuns(HBITMAP bitmap, int cellX, std::vector<RECT>& runs) {
    BITMAP shape = {};
    if (!bitmap || !GetObjectW(bitmap, sizeof(shape), &shape) || shape.bmWidth <= 0)
        return false;
    const int width = shape.bmWidth < kSwiftbarCellWidth ? shape.bmWidth : kSwiftbarCellWidth;
    const int height = shape.bmHeight < kSwiftbarHeight ? shape.bmHeight : kSwiftbarHeight;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = -shape.bmHeight; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> rows(static_cast<size_t>(shape.bmWidth) * height);
    HDC screen = ::GetDC(nullptr);
    if (!screen)
        return false;
    const int got = GetDIBits(screen, bitmap, 0, height, rows.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    if (got != height)
        return false;
    for (int y = 0; y < height; ++y)
        AppendOpaqueRuns(rows.data() + static_cast<size_t>(y) * shape.bmWidth, width, y, cellX,
                         kDibKey, runs);
    return true;
}

} // namespace

void CMainFrame::ShapeToKeys() {
    std::vector<RECT> runs;
    for (const SwiftbarCell& cell : kSwiftbarCells) {
        for (int image : {cell.normalImage, cell.pressedImage}) {
            CUL2DImageRow* row = m_pImages->FindRow(image);
            if (!AppendKeyRuns(row ? row->bitmap : nullptr, cell.x, runs)) {
                // Without every key's outline the bar stays a whole rectangle.
                NKDbgPrintfW(L"\n SWIFTBAR no outline for image %d", image);
                return;
            }
        }
    }
    HRGN outline = ::CreateRectRgn(0, 0, 0, 0);
    if (!outline)
        return;
    for (const RECT& run : runs) {
        HRGN piece = ::CreateRectRgnIndirect(&run);
        if (piece) {
            ::CombineRgn(outline, outline, piece, RGN_OR);
            ::DeleteObject(piece);
        }
    }
    // The window owns the region from here on.
    if (!::SetWindowRgn(m_hWnd, outline, TRUE))
        ::DeleteObject(outline);
}

void CMainFrame::DrawCell(CDC* dc, int image, int x) {
    m_pImages->SetTransparent(TRUE, kImageKeyColour);
    m_pImages->DrawPartEx(dc, image, x, 0, kSwiftbarCellWidth, kSwiftbarHeight, 0, 0, SRCCOPY);
}

void CMainFrame::OnPaint() {
    CPaintDC dc(this);
    CUL2DPaintTiming timing;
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
