#include "app/gui_app.h"

#include "app/about_dlg.h"
#include "app/single_instance.h"
#include "ipc/gui_message_global.h"

#include <cstdio>
#include <memory>

BEGIN_MESSAGE_MAP(CGuiApp, CWinApp)
ON_COMMAND(kAboutCommandId, OnAppAbout)
END_MESSAGE_MAP()

CGuiApp::CGuiApp(const CGuiProgram& program) : CWinApp(nullptr), m_program(program) {}

BOOL CGuiApp::InitInstance() {
    // Logs go to stdout unbuffered, so lines survive when the controller
    // ends the process.
    setvbuf(stdout, nullptr, _IONBF, 0);
    // The messages and the peers' windows, before any window of ours.
    InitMessageGlobal();
    if (!ClaimSingleInstance(m_program.title))
        return FALSE;
    SetRegistryKey(L"Local AppWizard-Generated Applications");

    std::unique_ptr<CCommandLineInfo> commandLine(
        m_program.createCommandLineInfo ? m_program.createCommandLineInfo() : new CCommandLineInfo);
    if (commandLine)
        ParseCommandLine(*commandLine);

    CFrameWnd* frame = m_program.createFrame();
    if (!frame)
        return FALSE;
    m_pMainWnd = frame;
    // A failed frame would leave a process without a window holding the
    // mutex: later starts would end at once and the controller would never
    // find it. It gives the mutex back and ends instead. (The frame object
    // deletes itself with its window.)
    if (!frame->LoadFrame(kFrameResourceId, m_program.frameStyle, nullptr, nullptr)) {
        m_pMainWnd = nullptr;
        ReleaseSingleInstance();
        return FALSE;
    }
    frame->ShowWindow(m_program.startState);
    frame->UpdateWindow();
    return TRUE;
}

void CGuiApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}
