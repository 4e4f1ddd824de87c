// Traviq, the hidden traffic shell "TPEGSHELL": one instance (a second
// start ends silently), a hidden frame that runs the channel control.
#pragma once

#include <afxwin.h>

class CTraviqApp : public CWinApp {
  public:
    BOOL InitInstance() override;
    int ExitInstance() override;

  private:
    HANDLE m_instanceMutex = nullptr;
};
