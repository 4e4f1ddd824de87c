#include "ui/panel.h"

#include "ui/image_table.h"
#include "ui/main_window_post.h"
#include "ui/window.h"

#include <ce/debug.h>

namespace {

RECT Offset(RECT rect, int dx, int dy) {
    ::OffsetRect(&rect, dx, dy);
    return rect;
}

int WidthOf(const RECT& rect) {
    return rect.right - rect.left;
}
int HeightOf(const RECT& rect) {
    return rect.bottom - rect.top;
}

void FillIfNotEmpty(CDC* dc, int x, int y, int w, int h, COLORREF colour) {
    if (w > 0 && h > 0)
        dc->FillSolidRect(x, y, w, h, colour);
}

} // namespace

CUL2DPanel::CUL2DPanel() {
    m_bVisible = false;
}

void CUL2DPanel::SetColours(COLORREF inner, COLORREF fill, const RECT& rect) {
    m_crInner = inner;
    m_crFill = fill;
    SetArea(rect);
}

void CUL2DPanel::SetImages(int frameImage, int plainImage, const RECT& rect) {
    m_nFrameImage = frameImage;
    m_nPlainImage = plainImage;
    SetArea(rect);
}

void CUL2DPanel::SetArea(const RECT& rect) {
    m_rcOuter = rect;
    m_rcInner = rect;
    MarkDrawingChanged();
    if (m_surface.IsValid())
        return;
    // Without a host window the surface is made like the screen's.
    CClientDC reference(HostHasWindow() ? m_pHost : nullptr);
    if (!reference.GetSafeHdc() || !m_surface.Create(&reference, WidthOf(rect), HeightOf(rect)))
        NKDbgPrintfW(L"CUL2DPanel: no drawing surface of %d x %d\r\n", WidthOf(rect),
                     HeightOf(rect));
}

void CUL2DPanel::AllocFrames(int n) {
    m_frames.assign(n > 0 ? static_cast<size_t>(n) : 0, 0);
    MarkDrawingChanged();
}

void CUL2DPanel::SetFrame(int index, int image) {
    if (index >= 0 && index < GetFrameCount())
        m_frames[static_cast<size_t>(index)] = image;
    MarkDrawingChanged();
}

void CUL2DPanel::SetMode(int mode, bool redraw) {
    m_nMode = mode;
    MarkDrawingChanged();
    if (mode == kPanelAnimation && m_nCurrentFrame == 0 && HostHasWindow() &&
        !m_pHost->SetTimer(TID_PANEL_FRAME, kPanelFramePeriodMs, nullptr))
        NKDbgPrintfW(L"CUL2DPanel: SetTimer failed (%lu)\r\n", GetLastError());
    if (m_bVisible && redraw)
        RedrawOnHost();
}

void CUL2DPanel::RedrawOnHost() {
    if (!HostHasWindow())
        return;
    // On its own window the panel draws under the window's draw lock, like
    // every other redraw there.
    CUL2DDrawLock* lock = m_pHost->IsKindOf(RUNTIME_CLASS(CUL2DWindow))
                              ? &static_cast<CUL2DWindow*>(m_pHost)->DrawLock()
                              : nullptr;
    if (lock)
        lock->Lock();
    {
        CClientDC dc(m_pHost);
        if (dc.GetSafeHdc())
            Draw(&dc, false);
    }
    if (lock)
        lock->Unlock();
}

bool CUL2DPanel::Tick(UINT_PTR timerId) {
    if (!m_bVisible)
        return false;
    if (timerId == TID_PANEL_ONCE) {
        if (HostHasWindow())
            m_pHost->KillTimer(TID_PANEL_ONCE);
        return false;
    }
    if (timerId != TID_PANEL_FRAME)
        return false;
    ++m_nCurrentFrame;
    const bool more = m_nCurrentFrame < GetFrameCount();
    if (!more) {
        if (HostHasWindow())
            m_pHost->KillTimer(TID_PANEL_FRAME);
        m_nCurrentFrame = GetFrameCount() - 1;
    }
    MarkDrawingChanged();
    return more;
}

void CUL2DPanel::Draw(CDC* dc, bool relative) {
    if (!m_bVisible || !dc)
        return;
    const int dx = relative ? -m_x : 0;
    const int dy = relative ? -m_y : 0;
    const RECT outer = Offset(m_rcOuter, dx, dy);
    const RECT inner = Offset(m_rcInner, dx, dy);
    switch (m_nMode) {
    case kPanelPlain:
        if (m_nPlainImage != 0)
            DrawImage(dc, m_nPlainImage, outer);
        else
            dc->FillSolidRect(&outer, m_crFill);
        break;
    case kPanelAnimation:
        // No frame is drawn before frames exist (the frame count may be 0).
        if (m_nCurrentFrame >= 0 && m_nCurrentFrame < GetFrameCount())
            DrawImage(dc, m_frames[static_cast<size_t>(m_nCurrentFrame)], outer);
        break;
    case kPanelVideo:
        if (m_nFrameImage != 0)
            DrawImage(dc, m_nFrameImage, outer);
        else
            DrawVideo(dc, outer, inner);
        break;
    case kPanelSurface:
        DrawSurface(dc, inner);
        break;
    default:
        break;
    }
}

void CUL2DPanel::DrawImage(CDC* dc, int image, const RECT& rect) {
    if (m_pImageTable)
        m_pImageTable->DrawPart(dc, image, rect.left, rect.top, WidthOf(rect), HeightOf(rect));
}

void CUL2DPanel::DrawVideo(CDC* dc, const RECT& outer, const RECT& inner) {
    const COLORREF black = RGB(0, 0, 0);
    const int outerHeight = HeightOf(outer);
    FillIfNotEmpty(dc, outer.left, outer.top, inner.left - outer.left, outerHeight, black);
    FillIfNotEmpty(dc, inner.right, outer.top, outer.right - inner.right, outerHeight, black);
    FillIfNotEmpty(dc, inner.left, outer.top, WidthOf(inner), inner.top - outer.top, black);
    FillIfNotEmpty(dc, inner.left, inner.bottom, WidthOf(inner), outer.bottom - inner.bottom,
                   black);
    dc->FillSolidRect(&inner, m_crInner);
}

void CUL2DPanel::DrawSurface(CDC* dc, const RECT& inner) {
    if (!m_surface.IsValid())
        return;
    if (m_pImageTable)
        m_pImageTable->BlitDC(dc, inner.left, inner.top, WidthOf(inner), HeightOf(inner),
                              &m_surface, 0, 0, SRCCOPY, false);
    else
        dc->BitBlt(inner.left, inner.top, WidthOf(inner), HeightOf(inner), &m_surface, 0, 0,
                   SRCCOPY);
}

void CUL2DPanel::OnLButtonUp(CPoint point) {
    if (!m_bVisible || m_uiMessage == 0)
        return;
    const RECT area = {m_x, m_y, m_x + m_width, m_y + m_height};
    if (::PtInRect(&area, point))
        PostToMainWindow(m_uiMessage, 0, 0);
}
