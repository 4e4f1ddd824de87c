// The application object of a GUI program: single instance, command line,
// frame. Each program has one global instance:
//
//     CGuiApp theApp(kHubdeckProgram);
#pragma once

#include "app/gui_program.h"

class CGuiApp : public CWinApp {
  public:
    explicit CGuiApp(const CGuiProgram& program);

    BOOL InitInstance() override;
    const CGuiProgram& Program() const { return m_program; }

  protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

  private:
    const CGuiProgram& m_program;
};
