// A dialog without MFC: a reference-counted object whose window is a
// dialog made from a template in the library's own resources, with the
// handlers as virtual operations.
#pragma once

#include "avplay/media_ctrl_dialog.h"
#include "avplay/ref_counted.h"

class CDialogBase : public CRefCounted {
  public:
    explicit CDialogBase(int nTemplateId);
    ~CDialogBase() override;

    // IMediaCtrlDialog operations, reached through the second interface.
    BOOL Create(HWND parent);
    INT_PTR DoModal(HWND parent);
    HWND GetHwnd() const;

    IMediaCtrlDialog* DialogInterface() { return &m_dialogInterface; }

  protected:
    IUnknown* OwnInterface(REFIID iid) override;
    // The second interface's Launch: a modal run in the base.
    virtual INT_PTR OnLaunch(HWND parent) { return DoModal(parent); }

    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnPaint();
    virtual void OnSysCommand(WPARAM command, LPARAM lParam);
    virtual void OnMove(int x, int y);
    virtual void OnTimer(UINT_PTR id);
    virtual BOOL OnInitDialog();
    virtual INT_PTR DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // DefWindowProcW with the message being handled.
    virtual LRESULT Default();

    // The dialog window as another thread may read it (the engine's thread
    // posts to it): read and cleared atomically.
    HWND DialogWindow() const;
    void ClearDialogWindow();
    // The result of a numbered message (DWLP_MSGRESULT).
    void SetMessageResult(LRESULT result);

    class CDialogInterface : public IMediaCtrlDialog {
      public:
        explicit CDialogInterface(CDialogBase* owner) : m_pOwner(owner) {}
        HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
        ULONG __stdcall AddRef() override;
        ULONG __stdcall Release() override;
        BOOL __stdcall Create(HWND parent) override;
        INT_PTR __stdcall Launch(HWND parent) override;
        HWND __stdcall GetHwnd() override;
        HRESULT __stdcall Reserved1() override { return E_FAIL; }
        HRESULT __stdcall Reserved2() override { return E_FAIL; }
        HRESULT __stdcall Reserved3() override { return E_FAIL; }
        LONG __stdcall Reserved4() override { return 0; }

      private:
        CDialogBase* m_pOwner;
    };

    CDialogInterface m_dialogInterface;
    HWND m_hWnd;
    HWND m_hWndParent;
    UINT m_uMessage;
    WPARAM m_wParam;
    LPARAM m_lParam;
    int m_nTemplateId;

  private:
    static INT_PTR CALLBACK StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The template in the library's resources, its module and its size.
    const DLGTEMPLATE* FindTemplate(HINSTANCE* module, DWORD* size) const;
};
