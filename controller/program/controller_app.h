// The controller program: brings its objects up, then creates the hidden
// frame. There is no single-instance check.
#pragma once

#include <afxwin.h>

class CControllerApp : public CWinApp {
  public:
    // Made during the program's static initialisation: the first of the
    // controller's own code that runs.
    CControllerApp();

    BOOL InitInstance() override;

  private:
    // The performance counter when the application object was made, logged
    // once the program runs, so that the boot can be timed from the
    // controller's own start as well as from its process creation.
    LARGE_INTEGER m_entryCounter = {};
};
