// The base of each GUI program's CMainFrame. Its creation sets the title,
// adds the font when the program does, loads the image table, lets the
// program build its screen and posts the program's init code to the
// controller. WM_CLOSE, the controller's way of closing a program, ends
// the program. Its loop answers the controller's ready probe once it runs.
// The program supplies BuildScreen and its WindowProc.
#pragma once

#include "app/gui_program.h"

class CUL2DImageTable;

class CGuiFrame : public CFrameWnd {
  public:
    CGuiFrame(const CGuiProgram& program, CUL2DImageTable* images);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  protected:
    // Builds the program's screen on its window, after the images are
    // loaded. FALSE ends the frame's creation.
    virtual BOOL BuildScreen() = 0;

    // Ends the program at once, as the end of its UI thread does on the
    // unit (AfxEndThread ends the process, where other threads would keep
    // it and its single-instance mutex alive on Win32).
    [[noreturn]] void EndProgram();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnClose();
    afx_msg LRESULT OnReadyProbe(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    const CGuiProgram& m_program;
    CUL2DImageTable* m_pImages;
};
