// The element operations of the UI-library window: buttons, text
// elements, free image items and the row of image items.
#include "ui/window.h"

#include "ui/image_table.h"

#include <algorithm>

// Buttons

void CUL2DWindow::DrawButtons(CDC* dc) {
    for (int i = 0; i < std::min(m_nButtonCount, kWindowButtons); ++i) {
        m_buttonArray[i].StopAnimation(false);
        DrawButton(dc, i);
    }
}

void CUL2DWindow::DrawButton(CDC* dc, int i) {
    if (!IsButton(i) || m_buttonArray[i].IsSkipDraw())
        return;
    CUL2DButton& button = m_buttonArray[i];
    button.StopAnimation(false);
    button.Draw(dc, m_pImageTable);
    if (button.IsLabelShown())
        button.DrawLabel(dc, kLabelClipPrecision, kLabelQuality, kLabelPitchAndFamily, kLabelFace);
}

void CUL2DWindow::DrawButtonAnimated(CDC* dc, int i) {
    if (!IsButton(i) || m_buttonArray[i].IsSkipDraw())
        return;
    CUL2DButton& button = m_buttonArray[i];
    if (button.IsAnimating() || !button.IsAnimated()) {
        DrawButton(dc, i);
        return;
    }
    button.DrawAnimated(m_pImageTable);
}

void CUL2DWindow::RedrawButton(int i) {
    if (IsButton(i))
        Redraw([&](CDC* dc) { DrawButton(dc, i); });
}

void CUL2DWindow::RedrawButtons() {
    Redraw([&](CDC* dc) { DrawButtons(dc); });
}

void CUL2DWindow::SetButtonState(int i, int state) {
    if (!IsButton(i) || state < 0)
        return;
    CUL2DButton& button = m_buttonArray[i];
    if (!button.IsVisible() || button.IsDisabled() || state >= button.GetStateCount() ||
        static_cast<UINT>(state) == button.GetCurrentState())
        return;
    button.SetCurrentState(static_cast<UINT>(state));
    RedrawButton(i);
}

int CUL2DWindow::GetButtonState(int i) const {
    return IsButton(i) ? static_cast<int>(m_buttonArray[i].GetCurrentState()) : -1;
}

void CUL2DWindow::SetButtonDisabled(int i, bool on, bool redraw) {
    if (!IsButton(i) || !m_buttonArray[i].IsVisible() || m_buttonArray[i].IsDisabled() == on)
        return;
    m_buttonArray[i].SetDisabled(on);
    if (redraw)
        RedrawButton(i);
}

void CUL2DWindow::ShowButton(int i, bool show) {
    if (!IsButton(i) || m_buttonArray[i].IsVisible() == show)
        return;
    CUL2DButton& button = m_buttonArray[i];
    button.SetVisible(show);
    if (show)
        RedrawButton(i);
    else if (!button.KeepsBackground())
        RepaintBackground(button.GetX(), button.GetY(), button.GetWidth(), button.GetHeight());
}

void CUL2DWindow::SetButtonSelected(int i, bool on, bool redraw) {
    if (!IsButton(i))
        return;
    m_buttonArray[i].SetSelected(on);
    if (redraw)
        RedrawButton(i);
}

void CUL2DWindow::SelectButton(int i) {
    if (!IsButton(i) || i == m_nFocusButton)
        return;
    CUL2DButton& button = m_buttonArray[i];
    if (!button.IsVisible() || button.IsDisabled())
        return;
    UnfocusButton(m_nFocusButton);
    m_nFocusButton = i;
    button.SetSelected(true);
    RedrawButton(i);
}

void CUL2DWindow::ReleaseButton(int i) {
    if (!IsButton(i))
        return;
    m_buttonArray[i].SetPressed(false);
    m_buttonArray[i].SetSelected(false);
    m_nFocusButton = -1;
    m_nPressedButton = -1;
}

void CUL2DWindow::ReleaseButtons() {
    for (CUL2DButton& button : m_buttonArray) {
        button.SetPressed(false);
        button.SetSelected(false);
    }
    m_nFocusButton = -1;
    m_nPressedButton = -1;
}

void CUL2DWindow::SetButtonTransparent(int i, bool on) {
    if (IsButton(i))
        m_buttonArray[i].SetTransparent(on);
}

bool CUL2DWindow::GetButtonTransparent(int i) const {
    return IsButton(i) && m_buttonArray[i].IsTransparent();
}

void CUL2DWindow::SetButtonCycle(int i, bool on) {
    if (IsButton(i))
        m_buttonArray[i].SetCycle(on);
}

bool CUL2DWindow::GetButtonCycle(int i) const {
    return IsButton(i) && m_buttonArray[i].GetCycle();
}

void CUL2DWindow::SetButtonText(int i, const CString& text) {
    if (!IsButton(i))
        return;
    m_buttonArray[i].Label().SetText(text);
    RedrawButton(i);
}

void CUL2DWindow::SetButtonTextFormat(int i, UINT format) {
    if (IsButton(i))
        m_buttonArray[i].Label().SetFormat(format);
}

void CUL2DWindow::ShowButtonText(int i, bool on) {
    if (IsButton(i))
        m_buttonArray[i].SetLabelShown(on);
}

void CUL2DWindow::SetButtonTextStyleNormal(int i, bool bold, int height, COLORREF colour) {
    if (IsButton(i))
        m_buttonArray[i].Label().SetStyleNormal(bold, height, colour);
}

void CUL2DWindow::SetButtonTextStylePressed(int i, bool bold, int height, COLORREF colour) {
    if (IsButton(i))
        m_buttonArray[i].Label().SetStylePressed(bold, height, colour);
}

void CUL2DWindow::SetButtonTextStyleSelected(int i, bool bold, int height, COLORREF colour) {
    if (IsButton(i))
        m_buttonArray[i].Label().SetStyleSelected(bold, height, colour);
}

void CUL2DWindow::SetButtonTextStyleDisabled(int i, bool bold, int height, COLORREF colour) {
    if (IsButton(i))
        m_buttonArray[i].Label().SetStyleDisabled(bold, height, colour);
}

void CUL2DWindow::SetButtonTextSize(int i, int w, int h) {
    if (IsButton(i))
        m_buttonArray[i].Label().SetRectSize(w, h);
}

void CUL2DWindow::SetButtonTextOffset(int i, int dx, int dy) {
    if (IsButton(i))
        m_buttonArray[i].Label().SetOffset(dx, dy);
}

// Text elements

void CUL2DWindow::DrawTexts(CDC* dc) {
    for (int i = 0; i < std::min(m_nTextCount, kWindowTexts); ++i)
        m_textArray[i].Draw(dc, false);
}

void CUL2DWindow::RedrawTexts() {
    for (int i = 0; i < std::min(m_nTextCount, kWindowTexts); ++i)
        RedrawText(i);
}

void CUL2DWindow::RedrawText(int i) {
    if (!IsText(i))
        return;
    CUL2DText& text = m_textArray[i];
    Redraw([&](CDC* dc) {
        if (text.IsTransparent())
            DrawBackgroundUnderText(dc, text);
        text.Draw(dc, false);
    });
}

void CUL2DWindow::RedrawTextOver(int i, int image, int sx, int sy) {
    if (!IsText(i))
        return;
    CUL2DText& text = m_textArray[i];
    Redraw([&](CDC* dc) {
        if (text.IsTransparent() && m_pImageTable)
            m_pImageTable->DrawPartEx(dc, image, text.GetX(), text.GetY(), text.GetWidth(),
                                      text.GetHeight(), sx, sy, SRCCOPY);
        text.Draw(dc, false);
    });
}

void CUL2DWindow::DrawText(CDC* dc, int i) {
    if (IsText(i))
        m_textArray[i].Draw(dc, false);
}

void CUL2DWindow::SetText(int i, const CString& text) {
    if (IsText(i))
        m_textArray[i].SetText(text);
}

void CUL2DWindow::SetTextTransparent(int i, bool on) {
    if (IsText(i))
        m_textArray[i].SetTransparent(on);
}

void CUL2DWindow::SetTextFont(int i, const wchar_t* face, COLORREF colour, int weight, int height,
                              UINT format) {
    if (IsText(i))
        m_textArray[i].SetFont(face, colour, weight, height, format);
}

void CUL2DWindow::SetTextImageTable(int i) {
    if (IsText(i))
        m_textArray[i].SetImageTable(m_pImageTable);
}

// Free image items

void CUL2DWindow::DrawImageItems(CDC* dc) {
    for (int i = 0; i < std::min(m_nImageCount, kWindowImageItems); ++i)
        m_imageArray[i].Draw(dc, m_pImageTable);
}

void CUL2DWindow::DrawImageItem(CDC* dc, int i) {
    if (IsImageItem(i))
        m_imageArray[i].Draw(dc, m_pImageTable);
}

void CUL2DWindow::RedrawImageItem(int i) {
    if (IsImageItem(i))
        Redraw([&](CDC* dc) { m_imageArray[i].Draw(dc, m_pImageTable); });
}

void CUL2DWindow::RedrawImageItems() {
    Redraw([&](CDC* dc) { DrawImageItems(dc); });
}

void CUL2DWindow::SetImageItemFrame(int i, int frame) {
    if (!IsImageItem(i) || frame < 0 || frame >= m_imageArray[i].GetFrameCount())
        return;
    m_imageArray[i].SetFrame(frame);
    RedrawImageItem(i);
}

void CUL2DWindow::ShowImageItem(int i, bool show, bool redraw) {
    if (!IsImageItem(i) || m_imageArray[i].IsVisible() == show)
        return;
    m_imageArray[i].SetVisible(show);
    if (redraw)
        RedrawImageItem(i);
}

void CUL2DWindow::SetImageItemTransparent(int i, bool on) {
    if (IsImageItem(i))
        m_imageArray[i].SetTransparent(on);
}

void CUL2DWindow::SetImageItemColourKey(int i, COLORREF key) {
    if (IsImageItem(i))
        m_imageArray[i].SetColourKey(key);
}

// The row of image items

void CUL2DWindow::DrawRowItems(CDC* dc) {
    for (int i = 0; i < std::min(m_nRowImageCount, kWindowRowItems); ++i)
        RowItem(i).Draw(dc, m_pImageTable);
}

void CUL2DWindow::DrawRowItem(CDC* dc, int i) {
    if (IsRowItem(i))
        RowItem(i).Draw(dc, m_pImageTable);
}

void CUL2DWindow::RedrawRowItem(int i) {
    if (IsRowItem(i))
        Redraw([&](CDC* dc) { RowItem(i).Draw(dc, m_pImageTable); });
}

void CUL2DWindow::LayoutRow() {
    const int count = std::min(m_nRowImageCount, kWindowRowItems);
    if (m_bRowLeftToRight) {
        int x = m_nRowX;
        for (int i = 0; i < count; ++i) {
            if (!RowItem(i).IsVisible())
                continue;
            RowItem(i).SetPos(x, m_nRowY);
            x += RowItem(i).GetWidth();
        }
        return;
    }
    int right = m_nRowX + m_nRowWidth;
    for (int i = count - 1; i >= 0; --i) {
        if (!RowItem(i).IsVisible())
            continue;
        right -= RowItem(i).GetWidth();
        RowItem(i).SetPos(right, m_nRowY);
    }
}

void CUL2DWindow::ShowRowItem(int i, bool show, bool redraw, bool relayout) {
    if (!IsRowItem(i) || RowItem(i).IsVisible() == show)
        return;
    RowItem(i).SetVisible(show);
    if (relayout)
        LayoutRow();
    if (redraw)
        RedrawRow();
}

void CUL2DWindow::RedrawRow() {
    Redraw([&](CDC* dc) {
        DrawBackgroundPart(dc, m_nRowX, m_nRowY, m_nRowWidth, m_nRowHeight);
        DrawRowItems(dc);
    });
}

void CUL2DWindow::RedrawRowWithFill(COLORREF colour) {
    Redraw([&](CDC* dc) {
        dc->FillSolidRect(m_nRowX, m_nRowY, m_nRowWidth, m_nRowHeight, colour);
        DrawRowItems(dc);
    });
}

void CUL2DWindow::SetRowItemFrame(int i, int frame) {
    if (!IsRowItem(i) || frame < 0 || frame >= RowItem(i).GetFrameCount())
        return;
    RowItem(i).SetFrame(frame);
    RedrawRowItem(i);
}
