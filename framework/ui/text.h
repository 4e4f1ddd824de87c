// A piece of run-time text in a rectangle of the window: one font and
// colour over a transparent, plain or image background, optionally cut
// with an end ellipsis, over several lines, aligned by SetTextAlign, or
// scrolled as a marquee on a timer of its host window.
#pragma once

#include "ui/element.h"
#include "ui/font_desc.h"

#include <afxwin.h>

#include <vector>

class CUL2DImageTable;

constexpr UINT kNoTimer = static_cast<UINT>(-1);
constexpr UINT kDefaultMarqueePeriodMs = 1000;

class CUL2DText : public CUL2DElement {
  public:
    CUL2DText() = default;
    CUL2DText(const CUL2DText&) = delete;
    CUL2DText& operator=(const CUL2DText&) = delete;

    // Text and marquee text both become `text`; the marquee goes on from
    // where it was.
    void SetText(const CString& text);
    CString GetText() const { return m_strText; }
    // The text drawn while the marquee runs.
    CString GetMarqueeText() const { return m_strMarquee; }
    int GetMarqueePosition() const { return m_nMarqueePos; }

    // Fills the font record and makes the font: that height, weight and
    // face, DEFAULT_CHARSET, clip precision 2 and the element's quality.
    void SetFont(const wchar_t* face, COLORREF colour, int weight, int height, UINT format);
    void SetFont(const wchar_t* face, COLORREF colour, int weight, int height, UINT format,
                 BYTE quality);

    // The text colour alone, keeping the font.
    void SetTextColour(COLORREF colour) { AssignDrawn(m_fontDesc.colour, colour); }
    void SetTransparent(bool on) { AssignDrawn(m_bTransparent, on); }
    void SetEllipsis(bool on) { AssignDrawn(m_bEllipsis, on); }
    void SetMultiLine(bool on) { AssignDrawn(m_bMultiLine, on); }
    // With multi-line: break lines by width and draw them downwards.
    void SetWrap(bool on) { AssignDrawn(m_bWrap, on); }
    void SetAlignMode(bool on) { AssignDrawn(m_bAlignMode, on); }
    void SetBackgroundColour(COLORREF colour) { AssignDrawn(m_crBackground, colour); }
    void SetBackgroundImage(int id) { AssignDrawn(m_nBackgroundImage, id); }
    void SetBackgroundOffset(int x, int y) {
        AssignDrawn(m_nBackgroundX, x);
        AssignDrawn(m_nBackgroundY, y);
    }
    void SetQuality(BYTE quality) { AssignDrawn(m_quality, quality); }
    void SetRect(int x, int y, int w, int h) {
        SetPos(x, y);
        SetSize(w, h);
    }
    void SetHost(CWnd* host) { AssignDrawn(m_pHost, host); }
    void SetImageTable(CUL2DImageTable* table) { AssignDrawn(m_pImageTable, table); }

    bool IsTransparent() const { return m_bTransparent; }
    // Read-only: the font changes through SetFont, which marks the change.
    const CFont* GetFont() const { return &m_font; }
    const CUL2DFontDesc& GetFontDesc() const { return m_fontDesc; }
    bool IsMarqueeOn() const { return m_bMarquee; }
    UINT GetMarqueeTimer() const { return m_uiMarqueeTimer; }

    // Kills the previous marquee timer on the host, stores the settings
    // and, when on, starts the timer on the host.
    void SetMarquee(bool on, UINT timerId, UINT periodMs);
    // For the element's marquee timer: the marquee text becomes the text
    // from the marquee position on, and the position moves on by one,
    // back to 0 at the end of the text (also after the text got shorter).
    // True when the element is to be redrawn.
    bool StepMarquee(UINT timerId);

    // Draws into a DC of the window; with `shift` the rectangle moves by
    // the background offset.
    void Draw(CDC* dc, bool shift) { DrawIn(dc, 0, 0, shift, false); }
    // Draws into a DC whose origin lies at (dx, dy) of the window: the
    // rectangle moves by (-dx, -dy) and an image background is drawn
    // whole there instead of as a part.
    void DrawAt(CDC* dc, int dx, int dy, bool shift);

    static std::vector<CString> SplitLines(const CString& text);

  private:
    void DrawIn(CDC* dc, int dx, int dy, bool shift, bool wholeBackground);
    void DrawBackground(CDC* dc, const RECT& rect, bool whole);
    void DrawSingleLine(CDC* dc, RECT rect);
    void DrawLinesUpwards(CDC* dc, const RECT& rect);
    void DrawLinesDownwards(CDC* dc, const RECT& rect);

    COLORREF m_crBackground = 0;
    int m_nBackgroundImage = -1;
    bool m_bMarquee = false;
    UINT m_uiMarqueePeriod = kDefaultMarqueePeriodMs;
    UINT m_uiMarqueeTimer = kNoTimer;
    CString m_strText;
    CString m_strMarquee;
    CUL2DFontDesc m_fontDesc;
    bool m_bTransparent = true;
    bool m_bEllipsis = false;
    int m_nMarqueePos = 0;
    BYTE m_quality = CLEARTYPE_QUALITY;
    int m_nBackgroundX = 0;
    int m_nBackgroundY = 0;
    bool m_bAlignMode = false;
    bool m_bMultiLine = false;
    bool m_bWrap = false;
    CFont m_font;
    CWnd* m_pHost = nullptr;
    CUL2DImageTable* m_pImageTable = nullptr;
};
