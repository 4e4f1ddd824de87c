#include "ui/seek_bar.h"

#include "ui/image_table.h"
#include "ui/main_window_post.h"
#include "ui/text.h"

#include <cwchar>

namespace {

RECT Offset(RECT rect, int dx, int dy) {
    ::OffsetRect(&rect, dx, dy);
    return rect;
}

} // namespace

CUL2DSeekBar::CUL2DSeekBar() {
    m_bVisible = false;
}

CUL2DSeekBar::~CUL2DSeekBar() = default;

void CUL2DSeekBar::SetTimeText(bool show, int format, const RECT& elapsedRect,
                               const RECT& totalRect, COLORREF elapsedColour, COLORREF totalColour,
                               UINT elapsedFormat, UINT totalFormat, const wchar_t* face,
                               int height, int weight) {
    m_bShowTimes = show;
    m_nTimeFormat = format;
    m_elapsed = TimeText{elapsedRect, elapsedColour, elapsedFormat};
    m_totalText = TimeText{totalRect, totalColour, totalFormat};
    m_szFace[0] = L'\0';
    if (face)
        wcsncat(m_szFace, face, LF_FACESIZE - 1);
    m_nFontHeight = height;
    m_nFontWeight = weight;
    MarkDrawingChanged();
}

void CUL2DSeekBar::SetColours(const RECT& bar, const RECT& touch, COLORREF background,
                              COLORREF fill) {
    m_rcBar = bar;
    m_rcTouch = touch;
    m_crBackground = background;
    m_crFill = fill;
    MarkDrawingChanged();
}

void CUL2DSeekBar::SetBarImages(const RECT& bar, const RECT& touch, int background, int fill) {
    m_rcBar = bar;
    m_rcTouch = touch;
    m_nBackgroundImage = background;
    m_nFillImage = fill;
    MarkDrawingChanged();
}

void CUL2DSeekBar::SetImages(const RECT& bar, const RECT& touch, int background, int fill,
                             int thumb) {
    SetBarImages(bar, touch, background, fill);
    AssignDrawn(m_nThumbImage, thumb);
}

void CUL2DSeekBar::DrawAt(CDC* dc, int dx, int dy, bool relative) {
    if (!m_bVisible || !dc)
        return;
    const int shiftX = relative ? -m_x - dx : -dx;
    const int shiftY = relative ? -m_y - dy : -dy;
    if (m_bShowTimes) {
        const int textX = relative ? shiftX : 0;
        const int textY = relative ? shiftY : 0;
        DrawTime(dc, 0, m_elapsed, m_position, textX, textY);
        DrawTime(dc, 1, m_totalText, m_total, textX, textY);
    }
    DrawBar(dc, Offset(m_rcBar, shiftX, shiftY));
}

void CUL2DSeekBar::DrawTime(CDC* dc, int cell, const TimeText& text, int64_t seconds, int dx,
                            int dy) {
    const RECT rect = Offset(text.rect, dx, dy);
    CUL2DUncountedChanges scratch;
    std::unique_ptr<CUL2DText>& drawn = m_timeCells[cell];
    if (!drawn)
        drawn = std::make_unique<CUL2DText>();
    drawn->SetRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    drawn->SetText(FormatSeekTime(seconds, m_nTimeFormat));
    // Making a font costs more than drawing the time with it.
    const CUL2DFontDesc& font = drawn->GetFontDesc();
    if (!drawn->GetFont()->GetSafeHandle() || wcscmp(font.face, m_szFace) != 0 ||
        font.weight != m_nFontWeight || font.height != m_nFontHeight || font.format != text.format)
        drawn->SetFont(m_szFace, text.colour, m_nFontWeight, m_nFontHeight, text.format);
    drawn->SetTextColour(text.colour);
    drawn->Draw(dc, false);
}

void CUL2DSeekBar::DrawBar(CDC* dc, const RECT& bar) {
    const int width = bar.right - bar.left;
    const int height = bar.bottom - bar.top;
    if (m_nBackgroundImage != 0) {
        if (m_pImageTable)
            m_pImageTable->DrawPartEx(dc, m_nBackgroundImage, bar.left, bar.top, width, height, 0,
                                      0, SRCCOPY);
    } else {
        dc->FillSolidRect(&bar, m_crBackground);
    }

    const int fillWidth = SeekFillWidth(width, m_position, m_total);
    if (fillWidth > 0) {
        if (m_nFillImage != 0) {
            if (m_pImageTable)
                m_pImageTable->DrawPartEx(dc, m_nFillImage, bar.left, bar.top, fillWidth, height, 0,
                                          0, SRCCOPY);
        } else {
            dc->FillSolidRect(bar.left, bar.top, fillWidth, height, m_crFill);
        }
    }
    DrawThumb(dc, bar, fillWidth);
}

void CUL2DSeekBar::DrawThumb(CDC* dc, const RECT& bar, int fillWidth) {
    if (m_nThumbImage == 0 || !m_pImageTable)
        return;
    BITMAP info;
    m_pImageTable->GetImageInfo(&info, m_nThumbImage);
    const POINT at = SeekThumbOrigin(bar, fillWidth, SIZE{info.bmWidth, info.bmHeight});
    // Transparency belongs to the whole table, so it is on for this one draw.
    if (m_bTransparent)
        m_pImageTable->SetTransparent(TRUE, m_crKey);
    m_pImageTable->Draw(dc, m_nThumbImage, at.x, at.y);
    if (m_bTransparent)
        m_pImageTable->SetTransparent(FALSE, 0);
}

void CUL2DSeekBar::OnLButtonDown(CPoint point) {
    if (!m_bVisible || m_bTouchDisabled || !::PtInRect(&m_rcTouch, point))
        return;
    const int64_t position = SeekPositionAt(point.x, m_rcBar, m_total);
    PostToMainWindow(m_uiMessage, static_cast<WPARAM>(position), static_cast<LPARAM>(m_total));
}
