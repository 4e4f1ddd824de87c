// The list view's host on the unit: the window that owns the list's
// timers and mouse capture and whose client area it redraws (normally the
// CUL2DWindow itself, whose timers reach the list). Without a window every
// operation does nothing.
#pragma once

#include "ui/list_host.h"

class CUL2DListWindowHost : public CUL2DListHost {
  public:
    void SetWindow(CWnd* window) { m_pWindow = window; }
    CWnd* GetWindow() const { return m_pWindow; }

    void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostToWindowTitled(const wchar_t* title, UINT message, WPARAM wParam,
                            LPARAM lParam) override;
    void StartTimer(UINT_PTR id, UINT periodMs) override;
    void StopTimer(UINT_PTR id) override;
    void PostTimer(UINT_PTR id) override;
    void CaptureInput() override;
    void ReleaseInput() override;
    // On a CUL2DWindow: under its draw lock, and not while it is frozen
    // (as its own RedrawList).
    void DrawOnHost(const std::function<void(CDC*)>& draw) override;
    // On a CUL2DWindow: its elements drawn after the list.
    void DrawOverList(CDC* dc, const RECT& area) override;

  private:
    HWND Handle() const { return m_pWindow ? m_pWindow->GetSafeHwnd() : nullptr; }

    CWnd* m_pWindow = nullptr;
};
