// The progress and seek bar of the UI-library window (the music and movie
// players' time bar): a background, a fill proportional to position /
// total, a thumb centred on the end of the fill and, optionally, the
// elapsed and total times as text. A press on it posts the position under
// the finger, (position, total) in seconds, to the program's main window;
// the bar never moves itself: the program sets the position when the
// player reports it.
//
// Image ids of 0 mean "none": the background and the fill are then plain
// colours, and no thumb is drawn.
#pragma once

#include "ui/element.h"
#include "ui/seek_bar_scale.h"
#include "ui/window_element_hook.h"

class CUL2DText;

#include <afxwin.h>

#include <cstdint>
#include <memory>

class CUL2DImageTable;

class CUL2DSeekBar : public CUL2DElement, public CUL2DWindowElementHook {
  public:
    CUL2DSeekBar();
    ~CUL2DSeekBar();
    CUL2DSeekBar(const CUL2DSeekBar&) = delete;
    CUL2DSeekBar& operator=(const CUL2DSeekBar&) = delete;

    void SetTotalTime(int seconds) { AssignDrawn(m_total, seconds); }
    void SetCurrentTime(int seconds) { AssignDrawn(m_position, seconds); }
    int64_t GetTotalTime() const { return m_total; }
    int64_t GetCurrentTime() const { return m_position; }

    // The two time texts: whether they are drawn, the SeekTimeFormat, where
    // and in which colour and DrawText format each is drawn, and their font
    // (the face is copied; NULL or "" leaves the system's choice).
    void SetTimeText(bool show, int format, const RECT& elapsedRect, const RECT& totalRect,
                     COLORREF elapsedColour, COLORREF totalColour, UINT elapsedFormat,
                     UINT totalFormat, const wchar_t* face, int height, int weight);
    // Where the bar is drawn, where a press seeks, and its colours.
    void SetColours(const RECT& bar, const RECT& touch, COLORREF background, COLORREF fill);
    void SetBarImages(const RECT& bar, const RECT& touch, int background, int fill);
    void SetImages(const RECT& bar, const RECT& touch, int background, int fill, int thumb);

    void SetRect(int x, int y, int w, int h) {
        SetPos(x, y);
        SetSize(w, h);
    }
    void SetImageTable(CUL2DImageTable* table) { AssignDrawn(m_pImageTable, table); }
    // The id posted on a press.
    void SetMessage(UINT message) { AssignDrawn(m_uiMessage, message); }
    void SetTouchDisabled(bool on) { AssignDrawn(m_bTouchDisabled, on); }
    // The thumb is drawn with the image table's transparency, keyed by
    // the colour key.
    void SetTransparent(bool on) { AssignDrawn(m_bTransparent, on); }
    void SetColourKey(COLORREF key) { AssignDrawn(m_crKey, key); }

    // Draws into a DC of the window; `relative`: into one whose origin is
    // the element's corner.
    void Draw(CDC* dc, bool relative) { DrawAt(dc, 0, 0, relative); }
    // Draws into a DC whose origin lies at (x + dx, y + dy) of the window:
    // with `relative` every rectangle moves by (-x - dx, -y - dy); without
    // it the bar moves by (-dx, -dy) and the texts stay.
    void DrawAt(CDC* dc, int dx, int dy, bool relative);
    // A press at a window point: posts (position under it, total) when the
    // bar is shown, takes touches and the point is in the touch rectangle.
    void OnLButtonDown(CPoint point);

    // As an element of its window: drawn in window coordinates, and
    // handed every press.
    bool IsShown() const override { return IsVisible(); }
    void DrawOnWindow(CDC* dc) override { Draw(dc, false); }
    void OnWindowLButtonDown(CPoint point) override { OnLButtonDown(point); }

  private:
    struct TimeText {
        RECT rect = {};
        COLORREF colour = 0;
        UINT format = DT_CENTER | DT_VCENTER;
    };
    // Into the time's own text cell (0 elapsed, 1 total).
    void DrawTime(CDC* dc, int cell, const TimeText& text, int64_t seconds, int dx, int dy);
    void DrawBar(CDC* dc, const RECT& bar);
    void DrawThumb(CDC* dc, const RECT& bar, int fillWidth);

    RECT m_rcBar = {};
    RECT m_rcTouch = {};
    COLORREF m_crBackground = 0;
    COLORREF m_crFill = 0;
    int m_nBackgroundImage = 0;
    int m_nFillImage = 0;
    int m_nThumbImage = 0;
    bool m_bShowTimes = false;
    int m_nTimeFormat = kSeekTimeHours;
    TimeText m_elapsed;
    TimeText m_totalText;
    wchar_t m_szFace[LF_FACESIZE] = {};
    // The two times' text cells, made on the first draw; each keeps its
    // font while the times' font stays the same.
    std::unique_ptr<CUL2DText> m_timeCells[2];
    int m_nFontHeight = 20;
    int m_nFontWeight = FW_BOLD;
    int64_t m_total = 0;    // seconds
    int64_t m_position = 0; // seconds
    UINT m_uiMessage = 0;
    bool m_bTouchDisabled = false;
    CUL2DImageTable* m_pImageTable = nullptr;
    bool m_bTransparent = false;
    COLORREF m_crKey = 0;
};
