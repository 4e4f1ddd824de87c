// A song list on the list view, built as the media programs build theirs:
// 200 entries (three folders, then numbered files) six to a page, with
// page arrows, a track and its thumb, and the page-change message to the
// window titled "PHOTO_WINDOW". Taps on rows show in the texts beside the
// list and print "LIST_DEMO tap <index>" or "LIST_DEMO folder <index>".
//
// Touches can be scripted, as for WindowDemo: "ListDemo.exe tap 580 410"
// taps the next arrow once the screen is shown.
#include "demo_touches.h"
#include "song_list.h"

#include "app/gui_app.h"
#include "app/gui_frame.h"
#include "ui/window.h"

#include <ce/debug.h>

#include <new>
#include <vector>

namespace {

CUL2DWindow g_window;
CUL2DItemList g_songs;
std::vector<ScriptedTouch> g_touches;

constexpr UINT kRunTouches = WM_APP + 1;
constexpr UINT_PTR kPageTextTimer = 1;

constexpr int kEntries = 200;
constexpr COLORREF kScreen = RGB(0x18, 0x21, 0x2B);
constexpr COLORREF kTextColour = RGB(0xE9, 0xEE, 0xF3);
constexpr COLORREF kSoftColour = RGB(0xA9, 0xB8, 0xC7);
constexpr COLORREF kAccentColour = RGB(0x6C, 0xC8, 0xE0);

enum DemoText { kTitle, kPage, kLastTap, kTextCount };

class CListDemoFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CListDemoFrame)

  public:
    CListDemoFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void ShowPage();
    void ShowTap(const wchar_t* what, int index);

    int m_nShownPage = -1;
};

const CGuiProgram kListDemoProgram = {
    L"LIST_DEMO",
    SW_SHOW,
    kGuiFrameStyle,
    kNoInitCode,
    true,
    []() -> CFrameWnd* { return new (std::nothrow) CListDemoFrame; },
    []() -> CCommandLineInfo* { return new (std::nothrow) CTouchScriptCommandLineInfo(g_touches); },
};

IMPLEMENT_DYNCREATE(CListDemoFrame, CGuiFrame)

CListDemoFrame::CListDemoFrame() : CGuiFrame(kListDemoProgram, &SongListImages()) {}

void SetUpText(int i, int x, int y, int w, int h, int height, COLORREF colour) {
    CUL2DText& text = g_window.m_textArray[i];
    text.SetRect(x, y, w, h);
    text.SetEllipsis(true);
    g_window.SetTextFont(i, kLabelFace, colour, FW_NORMAL, height,
                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

BOOL CListDemoFrame::BuildScreen() {
    CUL2DWindow& w = g_window;
    w.SetImageTable(&SongListImages());
    w.m_nBackgroundImage = kNoImage;
    w.m_crBackground = kScreen;
    LayOutSongList(w.m_list);
    FillSongs(g_songs, kEntries);
    w.m_list.m_pItemList = &g_songs;
    if (!w.Create(this, 0, 0, 800, 480, kViewWindowId))
        return FALSE;

    w.m_nTextCount = kTextCount;
    SetUpText(kTitle, 40, 20, 520, 40, 30, kTextColour);
    SetUpText(kPage, 620, 80, 160, 30, 24, kAccentColour);
    SetUpText(kLastTap, 620, 120, 160, 30, 20, kSoftColour);
    w.SetText(kTitle, CString(L"Songs on the SD card"));
    w.SetText(kLastTap, CString(L"Tap a row"));
    ShowPage();
    if (!SetTimer(kPageTextTimer, 200, nullptr))
        NKDbgPrintfW(L"LIST_DEMO: SetTimer failed (%lu)\r\n", GetLastError());

    w.Invalidate(TRUE);
    w.UpdateWindow();
    if (!g_touches.empty())
        PostMessage(kRunTouches);
    return TRUE;
}

void CListDemoFrame::ShowPage() {
    const CUL2DList& list = g_window.m_list;
    const int page = list.GetPage(-1);
    if (page == m_nShownPage)
        return;
    m_nShownPage = page;
    CString text;
    text.Format(L"Page %d / %d", page + 1, list.GetPageCount());
    g_window.SetText(kPage, text);
    g_window.RedrawText(kPage);
}

void CListDemoFrame::ShowTap(const wchar_t* what, int index) {
    NKDbgPrintfW(L"LIST_DEMO %s %d\r\n", what, index);
    const CUL2DListItem* record = g_songs.GetItem(index);
    if (!record)
        return;
    g_window.m_list.SelectItem(index, true);
    g_window.SetText(kLastTap, record->GetText(0)->strText);
    g_window.RedrawText(kLastTap);
}

LRESULT CListDemoFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kSongFileTap:
        ShowTap(L"tap", static_cast<int>(wParam));
        return 0;
    case kSongFolderTap:
        ShowTap(L"folder", static_cast<int>(wParam));
        return 0;
    case kRunTouches:
        RunScriptedTouches(g_window, g_touches);
        return 0;
    case WM_TIMER:
        if (wParam == kPageTextTimer) {
            ShowPage();
            return 0;
        }
        break;
    default:
        break;
    }
    return CGuiFrame::WindowProc(message, wParam, lParam);
}

} // namespace

CGuiApp theApp(kListDemoProgram);
