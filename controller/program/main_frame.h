// The controller's hidden frame "CONTROLLER": its creation brings the
// unit up, its window procedure hands every message to the modules, its
// timers drive brightness, screen saver and the delayed actions.
#pragma once

#include "frame/frame_dispatch.h"

#include <afxwin.h>

struct ControllerObjects;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnDeviceBroadcast(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReadyProbe(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

  private:
    void OnScreenSaverTimer();
    void OnDmbFrontTimer();
    void OnRemoteSearchingTimer();

    ControllerObjects& m_objects;
    controller::FrameDispatch m_dispatch;
};
