#include "app/gui_frame.h"

#include "app/controller_link.h"
#include "ui/image_table.h"

#include "common/storage_paths.h"

#include <ce/ready_probe.h>

// Read by the message map when a message arrives.
static const UINT s_msgReadyProbe = ce::ReadyProbeMessage();

BEGIN_MESSAGE_MAP(CGuiFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_REGISTERED_MESSAGE(s_msgReadyProbe, OnReadyProbe)
END_MESSAGE_MAP()

CGuiFrame::CGuiFrame(const CGuiProgram& program, CUL2DImageTable* images)
    : m_program(program), m_pImages(images) {}

BOOL CGuiFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // No cursor, background or icon: the frame never erases itself, the
    // screen on top of it covers it.
    cs.lpszClass = AfxRegisterWndClass(0);
    return cs.lpszClass != nullptr;
}

int CGuiFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetWindowText(m_program.title);
    if (m_program.addsFont)
        AddFontResourceW(storage::kFontFile);
    if (m_pImages)
        m_pImages->LoadImages();
    if (!BuildScreen())
        return -1;
    if (m_program.initCode != kNoInitCode)
        PostToController(static_cast<UINT>(m_program.initCode), 0);
    return 0;
}

void CGuiFrame::EndProgram() {
    AfxEndThread(1);
}

void CGuiFrame::OnClose() {
    EndProgram();
}

LRESULT CGuiFrame::OnReadyProbe(WPARAM wParam, LPARAM lParam) {
    return ce::AnswerReadyProbe(wParam, lParam);
}
