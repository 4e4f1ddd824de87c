// Ties a window that is being created to its CWnd from its very first
// message: while an instance lives, a CBT hook on this thread subclasses
// the next window created, before WM_NCCREATE reaches it. Nested
// creations (a child made in OnCreate) each get their own instance.
#pragma once

#include "mfc/CWnd.h"

class CWndCreation {
  public:
    explicit CWndCreation(CWnd* pWnd);
    ~CWndCreation();
    CWndCreation(const CWndCreation&) = delete;
    CWndCreation& operator=(const CWndCreation&) = delete;

    // Whether the window was created far enough to reach the CWnd.
    bool Attached() const { return m_pWnd == nullptr; }

  private:
    static LRESULT CALLBACK HookProc(int nCode, WPARAM wParam, LPARAM lParam);

    CWnd* m_pWnd;
    HHOOK m_hHook;
    CWndCreation* m_pPrevious;
};
