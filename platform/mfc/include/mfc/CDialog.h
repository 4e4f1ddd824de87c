// A dialog from a template in the program's resources (windres), modal
// (DoModal) or modeless (Create). Its window passes the message map like
// any CWnd; what no entry handles goes on to the system's dialog
// handling, which calls OnInitDialog and turns WM_CLOSE into IDCANCEL.
#pragma once

#include "mfc/CWnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

  public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // The value given to EndDialog, or -1 when the template is missing or
    // the dialog cannot be made. Without a parent the dialog is owned by
    // the main window (unless it is the main window itself).
    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    // IDOK and IDCANCEL end the dialog with that result.
    virtual void OnOK();
    virtual void OnCancel();

    BOOL PreTranslateMessage(MSG* pMsg) override;

  protected:
    LPCWSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    afx_msg void OnOKCommand() { OnOK(); }
    afx_msg void OnCancelCommand() { OnCancel(); }
    DECLARE_MESSAGE_MAP()

  private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LPCDLGTEMPLATEW LoadTemplate() const;
    HWND OwnerWindow() const;

    bool m_bModal = false;
};
