#include "ui/button.h"

#include "ui/image_table.h"
#include "ui/window.h"

#include <cwchar>

const wchar_t kLabelFace[] = L"Vexa";

namespace {

// Label heights from this size up are drawn antialiased.
constexpr int kAntialiasedLabelHeight = 28;

} // namespace

LabelState LabelStateOf(bool pressed, bool selected, bool disabled) {
    if (pressed)
        return kLabelPressed;
    if (selected)
        return kLabelSelected;
    if (disabled)
        return kLabelDisabled;
    return kLabelNormal;
}

LOGFONTW LabelFont(const CUL2DLabelStyle& style, LabelState state, BYTE clipPrecision, BYTE quality,
                   BYTE pitchAndFamily, const wchar_t* face) {
    LOGFONTW font{};
    const int height = style.heights[state];
    font.lfHeight = height;
    font.lfWidth = style.rotate ? height / 2 : 0;
    font.lfEscapement = style.rotate ? style.escapement : 0;
    font.lfOrientation = 0;
    font.lfWeight = style.bold[state] ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = 0;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = height >= kAntialiasedLabelHeight ? ANTIALIASED_QUALITY : quality;
    font.lfPitchAndFamily = pitchAndFamily;
    if (face)
        wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

void CUL2DButton::SetAnimation(bool enable, CDC* surface, CUL2DWindow* host) {
    AssignDrawn(m_bAnimate, enable);
    m_pAnimHost = host;
    if (enable)
        m_pAnimSurface = surface;
}

void CUL2DButton::SetStateImages(int state, int normal, int pressed, int selected) {
    if (state < 0 || state >= kButtonStateCount)
        return;
    m_stateImages[state].Set(normal, pressed, selected);
    MarkDrawingChanged();
}

bool CUL2DButton::HitTest(POINT point) const {
    return point.x >= m_nTouchX && point.x < m_nTouchX + m_nTouchWidth && point.y >= m_nTouchY &&
           point.y < m_nTouchY + m_nTouchHeight;
}

int CUL2DButton::CurrentImage() const {
    if (m_bDisabled)
        return m_nDisabledImage;
    // SetCurrentState is unchecked, so the state may lie outside the table.
    if (m_uiCurrentState >= static_cast<UINT>(kButtonStateCount))
        return kNoImage;
    const CUL2DStateImages& images = m_stateImages[m_uiCurrentState];
    if (m_bPressed)
        return images.pressed;
    if (m_bSelected)
        return images.selected;
    return images.normal;
}

void CUL2DButton::DrawAt(CDC* dc, int x, int y, CUL2DImageTable* table) {
    if (!m_bVisible || !table)
        return;
    if (m_bTransparent)
        table->SetTransparent(TRUE, m_crKey);
    const int image = CurrentImage();
    if (!m_bDisabled && m_bUseSourceOffset)
        table->DrawPartEx(dc, image, x, y, m_width, m_height, m_nSourceX, m_nSourceY, SRCCOPY);
    else
        table->DrawPart(dc, image, x, y, m_width, m_height);
    if (m_bTransparent)
        table->SetTransparent(FALSE, m_crKey);
}

void CUL2DButton::DrawLabelAt(CDC* dc, int x, int y, BYTE clipPrecision, BYTE quality,
                              BYTE pitchAndFamily, const wchar_t* face) {
    const CUL2DLabelStyle& style = m_label.Style();
    if (!m_bVisible || style.textLength == 0)
        return;
    const LabelState state = LabelStateOf(m_bPressed, m_bSelected, m_bDisabled);
    const LOGFONTW logFont = LabelFont(style, state, clipPrecision, quality, pitchAndFamily, face);
    CFont font;
    if (!font.CreateFontIndirect(&logFont))
        return;
    CFont* oldFont = dc->SelectObject(&font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc->SetTextColor(style.colours[state]);
    RECT rect = {x + style.offsetX, y + style.offsetY, x + style.offsetX + style.width,
                 y + style.offsetY + style.height};
    dc->DrawText(m_label.GetText(), style.textLength, &rect, style.format);
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
    if (oldFont)
        dc->SelectObject(oldFont);
}

void CUL2DButton::DrawAnimated(CUL2DImageTable* table) {
    if (!m_bVisible || !m_pAnimSurface || !m_pAnimHost)
        return;
    DrawAt(m_pAnimSurface, 0, 0, table);
    if (m_label.IsShown())
        DrawLabelAt(m_pAnimSurface, 0, 0, kLabelClipPrecision, kLabelQuality, kLabelPitchAndFamily,
                    kLabelFace);
    StartAnimation(m_x, m_y, m_width, m_height, m_nAnimFrames, m_nAnimDelay);
}

void CUL2DButton::StartAnimation(int x, int y, int w, int h, int frames, int delayMs) {
    if (!m_pAnimHost || !m_pAnimSurface)
        return;
    m_fade.Start(m_pAnimHost, &m_pAnimHost->DrawLock(), m_pAnimSurface, x, y, w, h, frames,
                 delayMs);
}
