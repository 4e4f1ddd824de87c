#include "controller_app.h"

#include "controller_objects.h"
#include "services/debug_log.h"
#include "main_frame.h"

namespace {

constexpr UINT IDR_MAINFRAME = 128;

} // namespace

CControllerApp theApp;

BOOL CControllerApp::InitInstance() {
    StartController(Controller());

    SetRegistryKey(L"Local AppWizard-Generated Applications");
    CMainFrame* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        controller::DebugLog("\n\nCONTROLLER___frame creation failed\n");
        return FALSE;
    }
    frame->ShowWindow(SW_HIDE);
    frame->UpdateWindow();
    return TRUE;
}
