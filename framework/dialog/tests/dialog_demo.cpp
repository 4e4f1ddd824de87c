// A program on the dialog skeleton: one modal dialog titled "DIALOG_DEMO",
// 200x100 at the top left, ended by WM_CLOSE.
#include "dialog/dialog_program.h"
#include "dialog_demo_ids.h"

namespace {

class CDemoDialog : public CDialog {
  public:
    CDemoDialog() : CDialog(IDD_DIALOG_DEMO) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetWindowText(L"DIALOG_DEMO");
        SetWindowPos(nullptr, 0, 0, 200, 100, SWP_NOZORDER | SWP_SHOWWINDOW);
        return TRUE;
    }
};

} // namespace

CDialogProgramApp<CDemoDialog> theApp;
