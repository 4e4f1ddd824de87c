#include "mfc/CDialog.h"

#include "mfc/AfxFunctions.h"

#include "Diagnostics.h"
#include "WndCreation.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOKCommand)
ON_COMMAND(IDCANCEL, OnCancelCommand)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

// The window is subclassed when it is created, so every message passes
// the map first; the system's dialog handling then calls this procedure,
// which only has to start the dialog.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    return dialog ? dialog->OnInitDialog() : TRUE;
}

LPCDLGTEMPLATEW CDialog::LoadTemplate() const {
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(hInstance, m_lpszTemplateName, RT_DIALOG);
    if (!resource) {
        afx::ReportFailure("FindResourceW(dialog template)");
        return nullptr;
    }
    HGLOBAL loaded = LoadResource(hInstance, resource);
    if (!loaded) {
        afx::ReportFailure("LoadResource(dialog template)");
        return nullptr;
    }
    return static_cast<LPCDLGTEMPLATEW>(LockResource(loaded));
}

HWND CDialog::OwnerWindow() const {
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    CWnd* mainWnd = AfxGetMainWnd();
    if (mainWnd && mainWnd != this && ::IsWindow(mainWnd->m_hWnd))
        return mainWnd->m_hWnd;
    return nullptr;
}

INT_PTR CDialog::DoModal() {
    LPCDLGTEMPLATEW dialogTemplate = LoadTemplate();
    if (!dialogTemplate || m_hWnd)
        return -1;
    m_bModal = true;
    INT_PTR result;
    {
        CWndCreation creation(this);
        result = DialogBoxIndirectParamW(AfxGetResourceHandle(), dialogTemplate, OwnerWindow(),
                                         &CDialog::DialogProc, 0);
    }
    m_bModal = false;
    if (result == -1)
        afx::ReportFailure("DialogBoxIndirectParamW");
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    LPCDLGTEMPLATEW dialogTemplate = LoadTemplate();
    if (!dialogTemplate || m_hWnd)
        return FALSE;
    HWND hWnd;
    {
        CWndCreation creation(this);
        hWnd = CreateDialogIndirectParamW(AfxGetResourceHandle(), dialogTemplate, OwnerWindow(),
                                          &CDialog::DialogProc, 0);
    }
    if (!hWnd) {
        afx::ReportFailure("CreateDialogIndirectParamW");
        return FALSE;
    }
    return TRUE;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd && !::EndDialog(m_hWnd, nResult))
        afx::ReportFailure("EndDialog");
}

BOOL CDialog::OnInitDialog() {
    return TRUE;
}
void CDialog::OnOK() {
    EndDialog(IDOK);
}
void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // A modal dialog's loop does this itself.
    return !m_bModal && m_hWnd && ::IsDialogMessageW(m_hWnd, pMsg);
}
