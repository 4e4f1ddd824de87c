#include "dialog/dialog_program.h"

CDialogProgramBase::CDialogProgramBase() : CWinApp(nullptr) {}

BOOL CDialogProgramBase::RunMainDialog(CDialog& dialog) {
    SetRegistryKey(L"Local AppWizard-Generated Applications");
    m_pMainWnd = &dialog;
    dialog.DoModal();
    // The dialog's window is gone; the layer has let go of it as the main
    // window, and so does the program.
    m_pMainWnd = nullptr;
    return FALSE;
}
