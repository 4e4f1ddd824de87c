// The traffic shell's hidden frame "TPEGSHELL": its creation starts the
// channel control, its timers drive it, and its destruction (after the
// controller's WM_CLOSE) stops it and closes the receiver. A child view
// paints nothing.
#pragma once

#include "traffic/shell_ports.h"
#include "traffic/tmi_call_functions.h"

#include <afxwin.h>

#include <memory>

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();
    ~CMainFrame() override;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

  private:
    void OnTpegSwitching(LPARAM lParam);
    void OnNavigationBroadcast(WPARAM wParam);

    CWnd m_view;
    std::unique_ptr<traffic::Win32ShellPorts> m_ports;
    std::unique_ptr<traffic::CTmiCallFunctions> m_control;
};
