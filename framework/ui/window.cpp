#include "ui/window.h"

#include "ui/image_table.h"
#include "ui/main_window_post.h"
#include "ui/mem_dc.h"
#include "ui/paint_timing.h"

#include <ce/debug.h>
#include <ce/thread_priority.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CUL2DWindow, CWnd)

BEGIN_MESSAGE_MAP(CUL2DWindow, CWnd)
ON_WM_PAINT()
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CUL2DWindow::CUL2DWindow() = default;

CUL2DWindow::~CUL2DWindow() {
    // The fades and the slide effect draw on this window; they end before
    // it does.
    m_slideEffect.Stop(false);
    for (CUL2DButton& button : m_buttonArray)
        button.StopAnimation(false);
    DestroyWindow();
}

bool CUL2DWindow::Create(CWnd* parent, int x, int y, int w, int h, UINT id) {
    m_rcWindow = RECT{x, y, x + w, y + h};
    return CWnd::Create(nullptr, L"ViewWindow", WS_VISIBLE, m_rcWindow, parent, id) != FALSE;
}

void CUL2DWindow::BringToTop() {
    if (m_hWnd)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

int CUL2DWindow::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_bFreeze = false;
    if (!m_list.GetHostWindow())
        m_list.SetHostWindow(this);
    if (!m_list.GetImageTable())
        m_list.SetImageTable(m_pImageTable);
    // The UI thread draws ahead of the program's other threads.
    if (!ce::SetThreadPriority(GetCurrentThread(), ce::kPriorityHighest))
        NKDbgPrintfW(L"CUL2DWindow: SetThreadPriority failed (%lu)\r\n", GetLastError());
    return 0;
}

bool CUL2DWindow::IsButton(int i) const {
    return i >= 0 && i < std::min(m_nButtonCount, kWindowButtons);
}
bool CUL2DWindow::IsText(int i) const {
    return i >= 0 && i < std::min(m_nTextCount, kWindowTexts);
}
bool CUL2DWindow::IsImageItem(int i) const {
    return i >= 0 && i < std::min(m_nImageCount, kWindowImageItems);
}
bool CUL2DWindow::IsRowItem(int i) const {
    return i >= 0 && i < std::min(m_nRowImageCount, kWindowRowItems);
}

void CUL2DWindow::Notify(UINT id, WPARAM wParam, LPARAM lParam) const {
    if (id != kNoNotification)
        PostToMainWindow(id, wParam, lParam);
}

void CUL2DWindow::Redraw(const std::function<void(CDC*)>& draw) {
    if (m_bEffectRunning || m_bFreeze)
        return;
    DrawOnScreen(draw);
}

void CUL2DWindow::DrawOnScreen(const std::function<void(CDC*)>& draw) {
    if (!m_hWnd)
        return;
    CUL2DDrawLockScope lock(m_drawLock);
    CClientDC dc(this);
    if (dc.GetSafeHdc())
        draw(&dc);
}

// Painting

void CUL2DWindow::OnPaint() {
    CPaintDC paint(this);
    const bool frozen = m_bFreeze;
    {
        CUL2DDrawLockScope lock(m_drawLock);
        CUL2DPaintTiming timing;
        // Kept for the window's life; made anew only when its size changes.
        if (!m_surface.Fit(&paint, Width(), Height()))
            return;
        // What the last paint left must not show where nothing is drawn:
        // there a surface holds black when it is new.
        if (!ComposeCoversWindow())
            m_surface.FillSolidRect(0, 0, Width(), Height(), RGB(0, 0, 0));
        ComposeScreen(&m_surface);
        paint.BitBlt(0, 0, Width(), Height(), &m_surface, 0, 0, SRCCOPY);
    }
    if (!frozen && m_bPostPaintCallback && m_pfnPostPaint)
        m_pfnPostPaint(m_hWnd);
}

bool CUL2DWindow::ComposeCoversWindow() {
    if (m_bFreeze && m_crFreeze != kFreezeShowsScreen)
        return true;
    if (m_nBackgroundImage == kNoImage)
        return true;
    return !m_bBackgroundTransparent && m_pImageTable &&
           m_pImageTable->Covers(m_nBackgroundImage, Width(), Height());
}

void CUL2DWindow::ComposeScreen(CDC* surface) {
    if (!m_bFreeze || m_crFreeze == kFreezeShowsScreen)
        ComposeElements(surface);
    else
        surface->FillSolidRect(0, 0, Width(), Height(), m_crFreeze);
    if (m_bDrawCallback && m_pfnDraw)
        m_pfnDraw(surface);
}

void CUL2DWindow::ComposeElements(CDC* dc) {
    DrawWindowBackground(dc);
    if (m_pSeekBar && m_pSeekBar->IsShown())
        m_pSeekBar->DrawOnWindow(dc);
    if (m_pList && m_pList->IsShown())
        m_pList->DrawOnWindow(dc);
    if (m_pPanel && m_pPanel->IsShown())
        m_pPanel->DrawOnWindow(dc);
    DrawButtons(dc);
    DrawTexts(dc);
    DrawImageItems(dc);
    DrawRowItems(dc);
}

void CUL2DWindow::DrawWindowBackground(CDC* dc) {
    if (m_nBackgroundImage == kNoImage) {
        dc->FillSolidRect(0, 0, Width(), Height(), m_crBackground);
        return;
    }
    if (!m_pImageTable)
        return;
    if (m_bBackgroundTransparent)
        m_pImageTable->SetTransparent(TRUE, m_crBackgroundKey);
    m_pImageTable->Draw(dc, m_nBackgroundImage, 0, 0);
    if (m_bBackgroundTransparent)
        m_pImageTable->SetTransparent(FALSE, 0);
}

void CUL2DWindow::DrawAll(CDC* dc) {
    if (m_bSnapshotBackground && m_pSnapshotDC)
        dc->BitBlt(0, 0, Width(), Height(), m_pSnapshotDC, m_nSnapshotX, m_nSnapshotY, SRCCOPY);
    else if (m_bSolidBackground)
        dc->FillSolidRect(0, 0, Width(), Height(), m_crSolid);
    else
        DrawWindowBackground(dc);
    if (m_pPanel && m_pPanel->IsShown())
        m_pPanel->DrawOnWindow(dc);
    DrawButtons(dc);
    if (m_pSeekBar && m_pSeekBar->IsShown())
        m_pSeekBar->DrawOnWindow(dc);
    if (m_pList && m_pList->IsShown())
        m_pList->DrawOnWindow(dc);
    DrawImageItems(dc);
    DrawRowItems(dc);
    DrawTexts(dc);
    if (m_bDrawCallback && m_pfnDraw)
        m_pfnDraw(dc);
}

void CUL2DWindow::DrawBackgroundPart(CDC* dc, int x, int y, int w, int h) {
    if (m_nBackgroundImage == kNoImage)
        dc->FillSolidRect(x, y, w, h, m_crBackground);
    else if (m_pImageTable)
        m_pImageTable->DrawPartEx(dc, m_nBackgroundImage, x, y, w, h, x, y, SRCCOPY);
}

void CUL2DWindow::DrawBackgroundUnderText(CDC* dc, const CUL2DText& text) {
    const int x = text.GetX(), y = text.GetY(), w = text.GetWidth(), h = text.GetHeight();
    if (m_bSnapshotBackground && m_pSnapshotDC)
        dc->BitBlt(x, y, w, h, m_pSnapshotDC, x, y, SRCCOPY);
    else if (m_bSolidBackground)
        dc->FillSolidRect(x, y, w, h, m_crSolid);
    else
        DrawBackgroundPart(dc, x, y, w, h);
}

void CUL2DWindow::RepaintBackground(int x, int y, int w, int h) {
    Redraw([&](CDC* dc) { DrawBackgroundPart(dc, x, y, w, h); });
}

void CUL2DWindow::RedrawSeekBar() {
    if (m_pSeekBar && m_pSeekBar->IsShown())
        DrawOnScreen([&](CDC* dc) { m_pSeekBar->DrawOnWindow(dc); });
}

void CUL2DWindow::RedrawSeekBarOver(int image, const RECT& area) {
    if (m_bEffectRunning)
        return;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    DrawOnScreen([&](CDC* dc) {
        CUL2DMemDC surface;
        if (!surface.Create(dc, width, height))
            return;
        if (m_pImageTable)
            m_pImageTable->DrawPartEx(&surface, image, 0, 0, width, height, area.left, area.top,
                                      SRCCOPY);
        m_seekBar.DrawAt(&surface, area.left - m_seekBar.GetX(), area.top - m_seekBar.GetY(), true);
        dc->BitBlt(area.left, area.top, width, height, &surface, 0, 0, SRCCOPY);
    });
}

void CUL2DWindow::RedrawList() {
    if (m_pList && m_pList->IsShown() && !m_bFreeze)
        DrawOnScreen([&](CDC* dc) { m_pList->DrawOnWindow(dc); });
}

void CUL2DWindow::RedrawPanel() {
    if (m_pPanel && m_pPanel->IsShown() && !m_bFreeze)
        DrawOnScreen([&](CDC* dc) { m_pPanel->DrawOnWindow(dc); });
}
