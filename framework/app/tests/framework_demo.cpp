// A small program on the application frame: it opens the 800x480 frame
// "FRAMEWORK_DEMO", loads its image table and draws the main menu's
// artwork, keys in their three looks and image items from a strip.
// Started with "fail-frame" its screen fails to build, so its frame fails.
// Every WM_SIZE it gets is printed as "FRAMEWORK_DEMO WM_SIZE <w> <l>".
#include "app/gui_app.h"
#include "app/gui_command_line_info.h"
#include "app/gui_frame.h"
#include "ui/image_item.h"
#include "ui/image_table.h"
#include "ui/mem_dc.h"
#include "ui/state_images.h"

#include <ce/debug.h>

#include "framework_demo_image_rows.h"

#include <cwchar>

namespace {

CUL2DImageTable g_imageTable(framework_demo_image::g_rows);

bool g_failFrame = false;

void ReadParameter(const wchar_t* param) {
    g_failFrame = wcscmp(param, L"fail-frame") == 0;
}

struct DemoKey {
    int x, y;
    CUL2DStateImages images;
    int look; // 0 normal, 1 pressed, 2 selected
};

class CDemoFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CDemoFrame)

  public:
    CDemoFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint();

    DemoKey m_keys[3];
    CUL2DImageItem m_status[3];
    CUL2DImageItem m_badge;
};

const CGuiProgram kDemoProgram = {
    L"FRAMEWORK_DEMO",
    SW_SHOW,
    kGuiFrameStyle,
    kNoInitCode,
    false,
    CreateGuiFrame<CDemoFrame>,
    []() -> CCommandLineInfo* { return new CGuiCommandLineInfo(ReadParameter); },
};

IMPLEMENT_DYNCREATE(CDemoFrame, CGuiFrame)

CDemoFrame::CDemoFrame() : CGuiFrame(kDemoProgram, &g_imageTable) {}

BOOL CDemoFrame::BuildScreen() {
    if (g_failFrame)
        return FALSE;
    using namespace framework_demo_image;
    const int ids[3][2] = {{kNaviNormal, kNaviPressed},
                           {kMusicNormal, kMusicPressed},
                           {kPhotoNormal, kPhotoPressed}};
    for (int i = 0; i < 3; ++i) {
        m_keys[i].x = 32 + i * 124;
        m_keys[i].y = 100;
        m_keys[i].images.Set(ids[i][0], ids[i][1], ids[i][0]);
        m_keys[i].look = i;
    }
    for (int i = 0; i < 3; ++i) {
        m_status[i].SetImage(framework_demo_image::kStatusStrip);
        m_status[i].SetFrameCount(3);
        m_status[i].SetFrame(i);
        m_status[i].SetPos(32 + i * 70, 273);
        m_status[i].SetTransparent(true);
        m_status[i].SetColourKey(kImageKeyColour);
    }
    m_badge.SetImage(framework_demo_image::kBadge);
    m_badge.SetFrameCount(1);
    m_badge.SetPos(260, 265);
    m_badge.SetTransparent(true);
    m_badge.SetColourKey(kImageKeyColour);
    return TRUE;
}

void CDemoFrame::Paint() {
    PAINTSTRUCT ps;
    HDC window = ::BeginPaint(m_hWnd, &ps);
    CDC* target = CDC::FromHandle(window);
    CUL2DMemDC frame;
    if (frame.Create(target, 800, 480)) {
        g_imageTable.DrawBackground(&frame, framework_demo_image::kBackground);
        for (const DemoKey& key : m_keys) {
            const int id = key.look == 1   ? key.images.pressed
                           : key.look == 2 ? key.images.selected
                                           : key.images.normal;
            g_imageTable.Draw(&frame, id, key.x, key.y);
        }
        for (CUL2DImageItem& item : m_status)
            item.Draw(&frame, &g_imageTable);
        m_badge.Draw(&frame, &g_imageTable);
        target->BitBlt(0, 0, 800, 480, &frame, 0, 0, SRCCOPY);
    }
    ::EndPaint(m_hWnd, &ps);
}

LRESULT CDemoFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        NKDbgPrintfW(L"FRAMEWORK_DEMO WM_SIZE %d %d\r\n", static_cast<int>(wParam),
                     static_cast<int>(lParam));
        break;
    default:
        break;
    }
    return CGuiFrame::WindowProc(message, wParam, lParam);
}

} // namespace

CGuiApp theApp(kDemoProgram);
