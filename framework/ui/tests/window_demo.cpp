// A screen on the UI-library window, built as a program builds one: the
// main menu's eight keys (the music key cross-fades), texts that report
// each key release, a marquee, a cut title and image items from a strip.
// Every key release changes the texts, steps the strip and shows or hides
// the badge, and prints "WINDOW_DEMO up <index>".
//
// Touches can be scripted: "WindowDemo.exe tap 460 160 press 90 330" sends
// them to the window in turn once the screen is shown, as a finger would:
// a tap puts the finger down and lifts it, a press leaves it down (to see
// a key's pressed look).
#include "demo_touches.h"

#include "app/gui_app.h"
#include "app/gui_frame.h"
#include "ui/image_table.h"
#include "ui/mem_dc.h"
#include "ui/window.h"

#include <ce/debug.h>

#include "hubdeck_image_ids.h"

#include <new>
#include <vector>

namespace {

// The main menu's rows, then the framework demo's strip and badge.
constexpr int kStrip = hubdeck_image::kIdLimit;
constexpr int kBadge = kStrip + 1;
CUL2DImageRow g_imageRows[] = {
#define IMAGE(id, symbol, file) {id, file, nullptr},
#include "hubdeck_images.inc"
#undef IMAGE
    {kStrip, L"FrameworkDemo\\status_strip.bmp", nullptr},
    {kBadge, L"FrameworkDemo\\badge.bmp", nullptr},
    {kBadge + 1, L"", nullptr},
};
CUL2DImageTable g_imageTable(g_imageRows);

CUL2DWindow g_window;

struct DemoKey {
    const wchar_t* name;
    int x, y;
    int normal, pressed;
};
const DemoKey kKeys[] = {
    {L"Navigation", 32, 100, 1, 2}, {L"DMB", 156, 100, 3, 4},
    {L"Video", 281, 100, 5, 6},     {L"Music", 405, 100, 7, 8},
    {L"Pictures", 32, 273, 9, 10},  {L"AV input", 156, 273, 11, 12},
    {L"Upgrade", 281, 273, 13, 14}, {L"Settings", 405, 273, 15, 16},
};
constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr int kFadingKey = 3;

enum DemoText { kLastKey, kTapCount, kTitle, kHint, kTextCount };
enum DemoImage { kStatusItem, kBadgeItem, kImageCount };
constexpr UINT kMarqueeTimer = 7;
constexpr COLORREF kTextColour = RGB(0xE8, 0xEE, 0xF2);
constexpr COLORREF kHintColour = RGB(0x8C, 0xB4, 0xC8);

// The scripted touches, from the command line.
std::vector<ScriptedTouch> g_touches;

constexpr UINT kRunTouches = WM_APP + 1;

class CDemoFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CDemoFrame)

  public:
    CDemoFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void OnKeyUp(int key);

    CUL2DMemDC m_fadeSurface;
    int m_nTaps = 0;
};

const CGuiProgram kDemoProgram = {
    L"WINDOW_DEMO",
    SW_SHOW,
    kGuiFrameStyle,
    kNoInitCode,
    false,
    []() -> CFrameWnd* { return new (std::nothrow) CDemoFrame; },
    []() -> CCommandLineInfo* { return new (std::nothrow) CTouchScriptCommandLineInfo(g_touches); },
};

IMPLEMENT_DYNCREATE(CDemoFrame, CGuiFrame)

CDemoFrame::CDemoFrame() : CGuiFrame(kDemoProgram, &g_imageTable) {}

void SetUpText(int i, int x, int y, int w, int h, int height, COLORREF colour, UINT format) {
    CUL2DText& text = g_window.m_textArray[i];
    text.SetRect(x, y, w, h);
    text.SetHost(&g_window);
    g_window.SetTextFont(i, kLabelFace, colour, FW_NORMAL, height, format);
}

BOOL CDemoFrame::BuildScreen() {
    CUL2DWindow& w = g_window;
    w.m_uiMsgButtonDown = UM_BUTTON_DOWN;
    w.m_uiMsgButtonUp = UM_BUTTON_UP;
    w.m_uiMsgLButtonUp = UM_LBUTTON_UP;
    w.SetImageTable(&g_imageTable);
    w.m_nBackgroundImage = 0;
    if (!w.Create(this, 0, 0, 800, 480, kViewWindowId))
        return FALSE;

    w.m_nButtonCount = kKeyCount;
    for (int i = 0; i < kKeyCount; ++i) {
        CUL2DButton& button = w.m_buttonArray[i];
        const DemoKey& key = kKeys[i];
        button.SetVisible(true);
        button.SetPos(key.x, key.y);
        button.SetSize(115, 124);
        button.SetTouchPos(key.x, key.y);
        button.SetTouchSize(115, 124);
        button.SetStateCount(1);
        button.SetStateImages(0, key.normal, key.pressed, key.normal);
        button.SetDisabledImage(key.normal);
    }
    CClientDC screen(&w);
    if (m_fadeSurface.Create(&screen, 115, 124))
        w.m_buttonArray[kFadingKey].SetAnimation(true, &m_fadeSurface, &w);

    w.m_nTextCount = kTextCount;
    const UINT left = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    SetUpText(kLastKey, 560, 110, 220, 40, 28, kTextColour, left);
    SetUpText(kTapCount, 560, 150, 220, 30, 20, kHintColour, left);
    SetUpText(kTitle, 560, 200, 200, 30, 22, kTextColour, left);
    SetUpText(kHint, 32, 420, 736, 34, 22, kHintColour, left);
    w.SetText(kLastKey, CString(L"Tap a key"));
    w.SetText(kTapCount, CString(L"No releases yet"));
    w.SetText(kTitle, CString(L"A title far too long for the box it is shown in"));
    w.m_textArray[kTitle].SetEllipsis(true);
    w.SetText(kHint, CString(L"Buttons, texts and image items of the UI library: "
                             L"every key release steps the strip and the badge.   "));
    w.m_textArray[kHint].SetMarquee(true, kMarqueeTimer, 250);

    w.m_nImageCount = kImageCount;
    CUL2DImageItem& status = w.m_imageArray[kStatusItem];
    status.SetImage(kStrip);
    status.SetFrameCount(3);
    status.SetPos(560, 290);
    status.SetSize(60, 30);
    CUL2DImageItem& badge = w.m_imageArray[kBadgeItem];
    badge.SetImage(kBadge);
    badge.SetFrameCount(1);
    badge.SetPos(640, 281);
    badge.SetSize(48, 48);
    for (int i = 0; i < kImageCount; ++i) {
        w.SetImageItemTransparent(i, true);
        w.SetImageItemColourKey(i, kImageKeyColour);
    }

    w.Invalidate(TRUE);
    w.UpdateWindow();
    if (!g_touches.empty())
        PostMessage(kRunTouches);
    return TRUE;
}

void CDemoFrame::OnKeyUp(int key) {
    if (key < 0 || key >= kKeyCount)
        return;
    NKDbgPrintfW(L"WINDOW_DEMO up %d\r\n", key);
    CUL2DWindow& w = g_window;
    CString line;
    line.Format(L"%s: up", kKeys[key].name);
    w.SetText(kLastKey, line);
    w.RedrawText(kLastKey);
    ++m_nTaps;
    line.Format(L"%d release%s", m_nTaps, m_nTaps == 1 ? L"" : L"s");
    w.SetText(kTapCount, line);
    w.RedrawText(kTapCount);

    CUL2DImageItem& status = w.m_imageArray[kStatusItem];
    w.RepaintBackground(status.GetX(), status.GetY(), status.GetWidth(), status.GetHeight());
    w.SetImageItemFrame(kStatusItem, (status.GetFrame() + 1) % status.GetFrameCount());
    CUL2DImageItem& badge = w.m_imageArray[kBadgeItem];
    const bool show = !badge.IsVisible();
    if (!show)
        w.RepaintBackground(badge.GetX(), badge.GetY(), badge.GetWidth(), badge.GetHeight());
    w.ShowImageItem(kBadgeItem, show, true);
}

LRESULT CDemoFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case UM_BUTTON_UP:
        OnKeyUp(static_cast<int>(wParam));
        return 0;
    case kRunTouches:
        RunScriptedTouches(g_window, g_touches);
        return 0;
    default:
        return CGuiFrame::WindowProc(message, wParam, lParam);
    }
}

} // namespace

CGuiApp theApp(kDemoProgram);
