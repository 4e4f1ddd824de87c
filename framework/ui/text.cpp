#include "ui/text.h"

#include "ui/image_table.h"
#include "ui/text_layout.h"

namespace {

constexpr UINT kFormatCentre = DT_CENTER;                    // 1
constexpr UINT kFormatCentreMiddle = DT_CENTER | DT_VCENTER; // 5
constexpr UINT kAlignCentre = TA_CENTER;                     // 6

RECT Offset(const RECT& rect, int dx, int dy) {
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace

void CUL2DText::SetText(const CString& text) {
    const CString before = m_strText;
    m_strText.Format(L"%s", static_cast<LPCWSTR>(text));
    const bool changed = m_strText != before || m_strMarquee != m_strText;
    m_strMarquee = m_strText;
    if (changed)
        MarkDrawingChanged();
}

void CUL2DText::SetFont(const wchar_t* face, COLORREF colour, int weight, int height, UINT format) {
    m_fontDesc.Set(face, colour, weight, height, format);
    m_font.DeleteObject();
    m_font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                      CLIP_STROKE_PRECIS, m_quality, 0, m_fontDesc.face);
    MarkDrawingChanged();
}

void CUL2DText::SetFont(const wchar_t* face, COLORREF colour, int weight, int height, UINT format,
                        BYTE quality) {
    AssignDrawn(m_quality, quality);
    SetFont(face, colour, weight, height, format);
}

void CUL2DText::SetMarquee(bool on, UINT timerId, UINT periodMs) {
    if (m_pHost && m_pHost->GetSafeHwnd() && m_uiMarqueeTimer != kNoTimer)
        m_pHost->KillTimer(m_uiMarqueeTimer);
    AssignDrawn(m_bMarquee, on);
    m_uiMarqueeTimer = timerId;
    m_uiMarqueePeriod = periodMs;
    if (on && m_pHost && m_pHost->GetSafeHwnd())
        m_pHost->SetTimer(timerId, periodMs);
}

bool CUL2DText::StepMarquee(UINT timerId) {
    if (timerId != m_uiMarqueeTimer)
        return false;
    const int length = m_strText.GetLength();
    // The text may have become shorter since the last step.
    if (m_nMarqueePos >= length)
        m_nMarqueePos = 0;
    m_strMarquee = m_strText.Mid(m_nMarqueePos);
    MarkDrawingChanged();
    if (++m_nMarqueePos >= length)
        m_nMarqueePos = 0;
    return true;
}

std::vector<CString> CUL2DText::SplitLines(const CString& text) {
    return ::SplitLines(text);
}

void CUL2DText::DrawAt(CDC* dc, int dx, int dy, bool shift) {
    DrawIn(dc, dx, dy, shift, true);
}

void CUL2DText::DrawIn(CDC* dc, int dx, int dy, bool shift, bool wholeBackground) {
    if (!m_bVisible || !dc)
        return;
    RECT rect = {m_x - dx, m_y - dy, m_x - dx + m_width, m_y - dy + m_height};
    if (shift)
        rect = Offset(rect, m_nBackgroundX, m_nBackgroundY);

    CFont* oldFont = m_font.GetSafeHandle() ? dc->SelectObject(&m_font) : nullptr;
    dc->SetTextColor(m_fontDesc.colour);
    DrawBackground(dc, rect, wholeBackground);

    if (m_bMultiLine && m_bWrap)
        DrawLinesDownwards(dc, rect);
    else if (m_bMultiLine)
        DrawLinesUpwards(dc, rect);
    else
        DrawSingleLine(dc, rect);

    if (oldFont)
        dc->SelectObject(oldFont);
}

void CUL2DText::DrawBackground(CDC* dc, const RECT& rect, bool whole) {
    if (m_bTransparent) {
        dc->SetBkMode(TRANSPARENT);
        return;
    }
    if (m_nBackgroundImage == kNoImage) {
        dc->FillSolidRect(&rect, m_crBackground);
        return;
    }
    if (!m_pImageTable)
        return;
    if (whole)
        m_pImageTable->Draw(dc, m_nBackgroundImage, rect.left, rect.top);
    else
        m_pImageTable->DrawPartEx(dc, m_nBackgroundImage, rect.left, rect.top, m_width, m_height,
                                  m_nBackgroundX, m_nBackgroundY, SRCCOPY);
}

void CUL2DText::DrawSingleLine(CDC* dc, RECT rect) {
    CString text = m_bMarquee ? m_strMarquee : m_strText;
    if (m_bEllipsis)
        text = FitWithEllipsis(text, m_width, MeasureIn(dc));
    if (!m_bAlignMode) {
        dc->DrawText(text, &rect, m_fontDesc.format);
        return;
    }
    if (m_fontDesc.format == kFormatCentre || m_fontDesc.format == kFormatCentreMiddle)
        m_fontDesc.format = kAlignCentre;
    const UINT oldAlign = dc->SetTextAlign(m_fontDesc.format);
    const int x = m_fontDesc.format == kAlignCentre ? rect.left + m_width / 2 : rect.left;
    dc->ExtTextOut(x, rect.top, ETO_CLIPPED, &rect, text, nullptr);
    dc->SetTextAlign(oldAlign);
}

void CUL2DText::DrawLinesUpwards(CDC* dc, const RECT& rect) {
    // The last line lies in the element's rectangle, the others above it.
    const std::vector<CString> lines = ::SplitLines(m_strText);
    const int last = static_cast<int>(lines.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        if (lines[k].IsEmpty())
            continue;
        RECT line = Offset(rect, 0, (k - last) * m_height);
        dc->DrawText(lines[k], &line, m_fontDesc.format);
    }
}

void CUL2DText::DrawLinesDownwards(CDC* dc, const RECT& rect) {
    const std::vector<CString> lines = BreakLines(m_strText, m_width, MeasureIn(dc));
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].IsEmpty())
            continue;
        RECT line = Offset(rect, 0, static_cast<int>(k) * m_height);
        dc->DrawText(lines[k], &line, m_fontDesc.format);
    }
}
