// The controller program: brings its objects up, then creates the hidden
// frame. There is no single-instance check.
#pragma once

#include <afxwin.h>

class CControllerApp : public CWinApp {
  public:
    BOOL InitInstance() override;
};
