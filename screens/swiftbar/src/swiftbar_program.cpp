#include "swiftbar_program.h"

#include "main_frame.h"
#include "swiftbar_cells.h"

#include "common/window_titles.h"
#include "ui/image_table.h"

#include "swiftbar_image_rows.h"

static_assert(swiftbar_image::kIdsDense, "the program's image ids run from 0 without a gap");

CUL2DImageTable g_swiftbarImages(swiftbar_image::g_rows);

const CGuiProgram kSwiftbarProgram = {
    ipc::title::SWIFTBAR,
    SW_SHOW, // the frame's creation has shown it already; InitInstance decides
    0,
    kNoInitCode,
    false,
    CreateGuiFrame<CMainFrame>,
    nullptr,
};

CSwiftbarApp::CSwiftbarApp() : CGuiApp(kSwiftbarProgram) {}

BOOL CSwiftbarApp::InitInstance() {
    const bool shown = SwiftbarStartsShown(::FindWindowW(nullptr, ipc::title::NAVIGATION),
                                           ::GetForegroundWindow());
    if (!CGuiApp::InitInstance())
        return FALSE;
    CWnd* frame = m_pMainWnd;
    if (shown) {
        frame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        frame->ShowWindow(SW_SHOW);
    } else {
        frame->SetWindowPos(nullptr, 0, 0, 0, 0, 0);
        frame->ShowWindow(SW_HIDE);
    }
    frame->UpdateWindow();
    return TRUE;
}

CSwiftbarApp theApp;
