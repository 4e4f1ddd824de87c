// The text label inside a button: its text and a style per button state.
// A second text with its own style is kept but never drawn. Drawing is the
// button's.
#pragma once

#include "ui/drawing_changes.h"

#include <afxwin.h>

constexpr int kLabelTextLength = 40; // at most 39 characters and the terminating zero

enum LabelState { kLabelNormal, kLabelPressed, kLabelSelected, kLabelDisabled, kLabelStateCount };

// How one text of the label is drawn.
struct CUL2DLabelStyle {
    COLORREF colours[kLabelStateCount] = {};
    int heights[kLabelStateCount] = {};
    bool bold[kLabelStateCount] = {}; // weight 700 instead of 400
    int height = 0;                   // size of the text rectangle
    int width = 0;
    int offsetX = 0; // text rectangle relative to the button's origin
    int offsetY = 0;
    UINT format = DT_VCENTER;
    int textLength = 0; // 0: no label is drawn
    bool rotate = false;
    int escapement = 0; // tenths of a degree

    void SetState(LabelState state, bool isBold, int fontHeight, COLORREF colour) {
        AssignDrawn(bold[state], isBold);
        AssignDrawn(heights[state], fontHeight);
        AssignDrawn(colours[state], colour);
    }
};

class CUL2DButtonLabel {
  public:
    CUL2DButtonLabel();

    // Keeps at most 39 characters.
    void SetText(const CString& text);
    void SetSecondText(const CString& text);

    void SetStyleNormal(bool bold, int height, COLORREF colour) {
        m_main.SetState(kLabelNormal, bold, height, colour);
    }
    void SetStylePressed(bool bold, int height, COLORREF colour) {
        m_main.SetState(kLabelPressed, bold, height, colour);
    }
    void SetStyleSelected(bool bold, int height, COLORREF colour) {
        m_main.SetState(kLabelSelected, bold, height, colour);
    }
    void SetStyleDisabled(bool bold, int height, COLORREF colour) {
        m_main.SetState(kLabelDisabled, bold, height, colour);
    }
    void SetRectSize(int w, int h) {
        AssignDrawn(m_main.width, w);
        AssignDrawn(m_main.height, h);
    }
    void SetOffset(int x, int y) {
        AssignDrawn(m_main.offsetX, x);
        AssignDrawn(m_main.offsetY, y);
    }
    void SetFormat(UINT format) { AssignDrawn(m_main.format, format); }
    void SetRotate(bool on, int escapement) {
        AssignDrawn(m_main.rotate, on);
        AssignDrawn(m_main.escapement, escapement);
    }
    void SetShown(bool on) { AssignDrawn(m_bShown, on); }

    bool IsShown() const { return m_bShown; }
    const wchar_t* GetText() const { return m_szText; }
    const wchar_t* GetSecondText() const { return m_szSecondText; }
    const CUL2DLabelStyle& Style() const { return m_main; }
    // The second text's style group, set the same way.
    CUL2DLabelStyle& SecondStyle() { return m_second; }
    // The label has something to draw: shown, with a non-empty text.
    bool HasText() const { return m_bShown && m_main.textLength > 0; }

  private:
    bool m_bShown = false;
    wchar_t m_szSecondText[kLabelTextLength] = {};
    wchar_t m_szText[kLabelTextLength] = {};
    CUL2DLabelStyle m_main;
    CUL2DLabelStyle m_second;
};
