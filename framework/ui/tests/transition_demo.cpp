// Every transition of the UI library on a window, between two full-screen
// pictures: the main menu as its window composes it, and a picture drawn
// here. The step transitions, the pixel effects and the slide effects run
// in turn, each to the other picture; after each one the program samples
// its screen and prints "TRANSITION_DEMO <name>: on target" or
// "... off target at (x, y)", and "TRANSITION_DEMO done" at the end, when
// the drawn picture stays on the screen.
//
// "TransitionDemo.exe fast" runs them with few frames and 1 ms pauses;
// without it they run at their usual pace, to be watched (and taken with
// ./headunit shot).
#include "app/gui_app.h"
#include "app/gui_frame.h"
#include "ui/draw_lock.h"
#include "ui/image_table.h"
#include "ui/mem_dc.h"
#include "ui/pixel_effects.h"
#include "ui/slide_effect.h"
#include "ui/transition.h"
#include "ui/window.h"

#include <ce/debug.h>

#include "hubdeck_image_ids.h"

#include <cstdlib>
#include <cwchar>

namespace {

CUL2DImageRow g_imageRows[] = {
#define IMAGE(id, symbol, file) {id, file, nullptr},
#include "hubdeck_images.inc"
#undef IMAGE
    {hubdeck_image::kIdLimit, L"", nullptr},
};
CUL2DImageTable g_imageTable(g_imageRows);
CUL2DWindow g_window;

constexpr int kW = 800, kH = 480;
constexpr UINT kRunNext = WM_APP + 1;
constexpr UINT kEffectEnd = WM_APP + 2;

bool g_fast = false;

class CDemoCommandLineInfo : public CCommandLineInfo {
  public:
    void ParseParam(const wchar_t* param, BOOL, BOOL) override {
        if (wcscmp(param, L"fast") == 0)
            g_fast = true;
    }
};

const wchar_t* const kEffectNames[kPixelEffectCount] = {
    L"cross-fade rows", L"cross-fade table", L"fade through black", L"chequer wipe",
    L"iris opening",    L"iris closing",     L"sweeping wipe",      L"zoom",
    L"rotation",        L"zoom and rotation"};
constexpr int kSlides = kCrossFadeEffect - kSlideFromBottomEffect + 1;
constexpr int kRuns = kTransitionTypeCount + kPixelEffectCount + kSlides;

class CDemoFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CDemoFrame)

  public:
    CDemoFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void DrawPicture(CDC* dc);
    // Runs transition `m_nRun` to the other picture; a slide ends later,
    // with its end message.
    void RunNext();
    void Finish(const CString& name);

    CUL2DMemDC m_pictures[2]; // the main menu, the drawn picture
    int m_nRun = 0;
    CString m_slideName;
};

const CGuiProgram kDemoProgram = {
    L"TRANSITION_DEMO",
    SW_SHOW,
    kGuiFrameStyle,
    kNoInitCode,
    false,
    CreateGuiFrame<CDemoFrame>,
    []() -> CCommandLineInfo* { return new (std::nothrow) CDemoCommandLineInfo; },
};

IMPLEMENT_DYNCREATE(CDemoFrame, CGuiFrame)

CDemoFrame::CDemoFrame() : CGuiFrame(kDemoProgram, &g_imageTable) {}

BOOL CDemoFrame::BuildScreen() {
    CUL2DWindow& w = g_window;
    w.SetImageTable(&g_imageTable);
    w.m_nBackgroundImage = hubdeck_image::kBackground;
    w.m_uiMsgEffectEnd = kEffectEnd;
    if (!w.Create(this, 0, 0, kW, kH, kViewWindowId))
        return FALSE;
    // The main menu's keys over its background: their normal and pressed
    // images follow the background in key order.
    w.m_nButtonCount = 8;
    for (int i = 0; i < 8; ++i) {
        CUL2DButton& button = w.m_buttonArray[i];
        const int x = 32 + (i % 4) * 124 + (i % 4 > 1 ? 1 : 0), y = i < 4 ? 100 : 273;
        button.SetVisible(true);
        button.SetPos(x, y);
        button.SetSize(115, 124);
        button.SetStateCount(1);
        button.SetStateImages(0, 1 + 2 * i, 2 + 2 * i, 1 + 2 * i);
    }
    CClientDC screen(&w);
    for (CUL2DMemDC& picture : m_pictures)
        if (!picture.Create(&screen, kW, kH))
            return FALSE;
    w.DrawAll(&m_pictures[0]);
    DrawPicture(&m_pictures[1]);
    w.Invalidate(TRUE);
    w.UpdateWindow();
    PostMessage(kRunNext);
    return TRUE;
}

void CDemoFrame::DrawPicture(CDC* dc) {
    for (int y = 0; y < kH; y += 4)
        dc->FillSolidRect(0, y, kW, 4, RGB(10 + y / 8, 40 + y / 5, 70 + y / 4));
    for (int i = 0; i < 8; ++i)
        dc->FillSolidRect(60 + i * 88, 330, 64, 64, RGB(230 - i * 20, 120 + i * 15, 40 + i * 25));
    CFont font;
    if (font.CreateFont(56, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                        CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, 0, kLabelFace)) {
        CFont* old = dc->SelectObject(&font);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(RGB(240, 244, 248));
        RECT title = {0, 120, kW, 220};
        dc->DrawText(CString(L"Screen transitions"), &title,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc->SelectObject(old);
    }
}

void CDemoFrame::RunNext() {
    if (m_nRun >= kRuns) {
        NKDbgPrintfW(L"TRANSITION_DEMO done\r\n");
        return;
    }
    CDC* target = &m_pictures[(m_nRun + 1) % 2];
    const unsigned steps = g_fast ? 4 : 10;
    const int delay = g_fast ? 1 : 30;
    CString name;
    if (m_nRun < kTransitionTypeCount) {
        name.Format(L"transition %d", m_nRun);
        CClientDC screen(&g_window);
        RunTransition(&g_window, &screen, target, m_nRun, 0, 0, kW, kH, steps, delay);
        Finish(name);
        return;
    }
    const int effect = m_nRun - kTransitionTypeCount;
    if (effect < kPixelEffectCount) {
        name.Format(L"effect %s", kEffectNames[effect]);
        CClientDC screen(&g_window);
        CUL2DLockedPacer pacer(&g_window.DrawLock());
        RunPixelEffect(static_cast<PixelEffect>(effect), screen.GetSafeHdc(), 0, 0, kW, kH,
                       target->GetSafeHdc(), 0, 0, static_cast<int>(steps), delay, &pacer);
        Finish(name);
        return;
    }
    const int type = kSlideFromBottomEffect + effect - kPixelEffectCount;
    m_slideName.Format(L"slide %d", type);
    const bool vertical = type <= kSlideFromTopEffect;
    const float step = static_cast<float>(vertical ? kH : kW) / static_cast<float>(steps);
    if (!StartSlideEffect(&g_window, target, 0, 0, kW, kH, step, static_cast<int>(steps), delay,
                          type, 0, 0))
        Finish(m_slideName);
}

void CDemoFrame::Finish(const CString& name) {
    // The fades end 1/256 darker than their target.
    const int tolerance = name.Find(L"fade") >= 0 || name == L"slide 20" ? 1 : 0;
    CDC* target = &m_pictures[(m_nRun + 1) % 2];
    CClientDC screen(&g_window);
    POINT off = {-1, -1};
    for (int j = 0; j <= 6 && off.x < 0; ++j)
        for (int i = 0; i <= 8 && off.x < 0; ++i) {
            const int x = i * (kW - 1) / 8, y = j * (kH - 1) / 6;
            const COLORREF got = screen.GetPixel(x, y), want = target->GetPixel(x, y);
            if (std::abs(GetRValue(got) - GetRValue(want)) > tolerance ||
                std::abs(GetGValue(got) - GetGValue(want)) > tolerance ||
                std::abs(GetBValue(got) - GetBValue(want)) > tolerance)
                off = POINT{x, y};
        }
    if (off.x < 0)
        NKDbgPrintfW(L"TRANSITION_DEMO %s: on target\r\n", static_cast<const wchar_t*>(name));
    else
        NKDbgPrintfW(L"TRANSITION_DEMO %s: off target at (%d, %d)\r\n",
                     static_cast<const wchar_t*>(name), static_cast<int>(off.x),
                     static_cast<int>(off.y));
    ++m_nRun;
    PostMessage(kRunNext);
}

LRESULT CDemoFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kRunNext:
        RunNext();
        return 0;
    case kEffectEnd:
        Finish(m_slideName);
        return 0;
    default:
        return CGuiFrame::WindowProc(message, wParam, lParam);
    }
}

} // namespace

CGuiApp theApp(kDemoProgram);
