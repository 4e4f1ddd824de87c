// Touches and timers of the UI-library window. One finger; points are in
// window pixels.
#include "ui/window.h"

#include <algorithm>

void CUL2DWindow::OnLButtonDown(UINT nFlags, CPoint point) {
    HandleLButtonDown(point);
    CWnd::OnLButtonDown(nFlags, point);
}

bool CUL2DWindow::HandleLButtonDown(CPoint point) {
    if (m_bFreeze) {
        Notify(m_uiMsgFreezeLButtonDown, point.x, point.y);
        return false;
    }
    if (m_bButtonsLocked || m_bEffectRunning)
        return false;
    if (m_pList)
        m_pList->OnWindowLButtonDown(point);
    if (m_pSeekBar)
        m_pSeekBar->OnWindowLButtonDown(point);

    const int previousFocus = m_nFocusButton;
    for (int i = 0; i < std::min(m_nButtonCount, kWindowButtons); ++i) {
        CUL2DButton& button = m_buttonArray[i];
        if (!button.IsVisible() || button.IsDisabled() || !button.HitTest(point))
            continue;
        button.SetPressed(true);
        button.SetSelected(true);
        m_nFocusButton = i;
        m_nPressedButton = i;
        Redraw([&](CDC* dc) { DrawButtonAnimated(dc, i); });
        Notify(m_uiMsgButtonDown, static_cast<WPARAM>(i), 0);
        break;
    }
    if (m_nFocusButton != previousFocus)
        UnfocusButton(previousFocus);
    Notify(m_uiMsgLButtonDown, static_cast<WPARAM>(point.x), point.y);
    return true;
}

void CUL2DWindow::UnfocusButton(int previous) {
    if (!IsButton(previous) || m_buttonArray[previous].IsLatched())
        return;
    m_buttonArray[previous].SetPressed(false);
    m_buttonArray[previous].SetSelected(false);
    RedrawButton(previous);
}

void CUL2DWindow::OnMouseMove(UINT nFlags, CPoint point) {
    // A move without the button down is a mouse hovering, which a touch
    // screen never reports.
    if (!(nFlags & MK_LBUTTON) || m_bFreeze || m_bEffectRunning) {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    const int pressed = m_nPressedButton;
    if (IsButton(pressed) && !m_buttonArray[pressed].HitTest(point)) {
        CUL2DButton& button = m_buttonArray[pressed];
        if (!button.IsLatched()) {
            button.SetPressed(false);
            button.SetSelected(false);
            RedrawButton(pressed);
        }
        Notify(m_uiMsgButtonLeave, static_cast<WPARAM>(pressed), 0);
        m_nPressedButton = -1;
        m_nFocusButton = -1;
    } else if (m_pList) {
        m_pList->OnWindowMouseMove(point);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CUL2DWindow::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bEffectRunning) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    if (m_bFreeze) {
        Notify(m_uiMsgFreezeLButtonUp, static_cast<WPARAM>(point.x), point.y);
    } else if (m_bButtonsLocked) {
        Notify(m_uiMsgLockedLButtonUp, static_cast<WPARAM>(point.x), point.y);
    } else {
        const int pressed = m_nPressedButton;
        if (!IsButton(pressed)) {
            if (m_pPanel)
                m_pPanel->OnWindowLButtonUp(point);
            if (m_pList)
                m_pList->OnWindowLButtonUp(point);
        } else {
            CUL2DButton& button = m_buttonArray[pressed];
            button.SetPressed(false);
            if (button.GetCycle() && button.GetStateCount() > 0)
                button.SetCurrentState((button.GetCurrentState() + 1) %
                                       static_cast<UINT>(button.GetStateCount()));
            Redraw([&](CDC* dc) { DrawButtonAnimated(dc, pressed); });
            // Wherever the finger is now.
            Notify(m_uiMsgButtonUp, static_cast<WPARAM>(pressed), 0);
        }
        m_nPressedButton = -1;
        Notify(m_uiMsgLButtonUp, static_cast<WPARAM>(point.x), point.y);
    }
    CWnd::OnLButtonUp(nFlags, point);
}

void CUL2DWindow::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // The second press of a double click arrives as this message alone.
    if (HandleLButtonDown(point) && m_pList)
        m_pList->OnWindowLButtonDblClk(point);
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CUL2DWindow::OnTimer(UINT_PTR nIDEvent) {
    for (int i = 0; i < std::min(m_nTextCount, kWindowTexts); ++i)
        if (m_textArray[i].StepMarquee(static_cast<UINT>(nIDEvent)))
            RedrawText(i);
    if (m_pList)
        m_pList->OnWindowTimer(nIDEvent);
    CWnd::OnTimer(nIDEvent);
}
