// The start of a program that is one modal dialog (the parking guide
// lines): no frame, no UI library, no image table, no messaging and no
// single-instance guard. Its application makes the dialog on the stack,
// makes it the main window and runs it modally; when the dialog ends, the
// program ends. Each such program has one global instance:
//
//     CDialogProgramApp<CRevguideDlg> theApp;
#pragma once

#include <afxwin.h>

class CDialogProgramBase : public CWinApp {
  protected:
    CDialogProgramBase();

    // Runs the dialog as the program's main window until it ends; FALSE,
    // so the program ends with it.
    BOOL RunMainDialog(CDialog& dialog);
};

template <class Dialog> class CDialogProgramApp : public CDialogProgramBase {
  public:
    BOOL InitInstance() override {
        Dialog dialog;
        return RunMainDialog(dialog);
    }
};
