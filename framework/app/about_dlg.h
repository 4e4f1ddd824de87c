// The About box of dialog template 100, from the program's resources.
#pragma once

#include "app/gui_program.h"

class CAboutDlg : public CDialog {
  public:
    CAboutDlg() : CDialog(kAboutDialogId) {}
    BOOL OnInitDialog() override;
};
