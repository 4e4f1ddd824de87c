// A program's top-level frame. Whatever style the program asks for, the
// frame is a borderless WS_POPUP window without a menu, by default at
// (0, 0) over the whole screen; PreCreateWindow may set another place and
// size. The frame never changes its own title: programs find each other
// by the title they set. A frame is allocated with new and deletes
// itself when its window is destroyed.
#pragma once

#include "mfc/CWnd.h"

// Frame style bit of MFC programs; the frame ignores it (see above).
#define FWS_ADDTOTITLE 0x00008000L

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

  public:
    static const CRect rectDefault;

    CFrameWnd() = default;

    // The title is string resource nIDResource up to its first '\n', when
    // the program has one.
    virtual BOOL LoadFrame(UINT nIDResource,
                           DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    virtual BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName,
                        DWORD dwStyle = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CWnd* pParentWnd = nullptr, LPCWSTR lpszMenuName = nullptr,
                        DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Commands go to the frame's own map, then to the application's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  protected:
    void PostNcDestroy() override;

    CString m_strTitle;
};
