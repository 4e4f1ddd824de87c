#include "controller_app.h"

#include "controller_objects.h"
#include "services/debug_log.h"
#include "main_frame.h"

namespace {

constexpr UINT IDR_MAINFRAME = 128;

} // namespace

CControllerApp theApp;

CControllerApp::CControllerApp() {
    QueryPerformanceCounter(&m_entryCounter);
}

BOOL CControllerApp::InitInstance() {
    LARGE_INTEGER frequency;
    if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart != 0)
        controller::DebugLog("\n\nCONTROLLER___entry at %.3f ms\n",
                             1000.0 * static_cast<double>(m_entryCounter.QuadPart) /
                                 static_cast<double>(frequency.QuadPart));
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
