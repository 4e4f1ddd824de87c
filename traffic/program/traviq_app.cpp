#include "traviq_app.h"

#include "main_frame.h"

#include "common/window_titles.h"

#include <ce/debug.h>

namespace {

constexpr UINT IDR_MAINFRAME = 128;

} // namespace

CTraviqApp theApp;

BOOL CTraviqApp::InitInstance() {
    // The mutex is created owned; one that exists already means a shell runs.
    m_instanceMutex = CreateMutexW(nullptr, TRUE, ipc::title::TPEGSHELL);
    if (m_instanceMutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(m_instanceMutex);
        m_instanceMutex = nullptr;
        return FALSE;
    }
    SetRegistryKey(L"Local AppWizard-Generated Applications");
    CMainFrame* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
        NKDbgPrintfW(L"[TS] the frame cannot be made: %lu\r\n", GetLastError());
        return FALSE;
    }
    frame->ShowWindow(SW_HIDE);
    frame->UpdateWindow();
    return TRUE;
}

int CTraviqApp::ExitInstance() {
    if (m_instanceMutex != nullptr)
        CloseHandle(m_instanceMutex);
    return CWinApp::ExitInstance();
}
