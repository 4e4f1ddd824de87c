// A button of the UI-library window: a rectangle drawn from the image
// table, with up to twelve states of {normal, pressed, selected} images, a
// disabled image, a text label, a touch rectangle of its own and an
// optional cross-fade into its new look. The window hit-tests, changes and
// draws its buttons; programs configure them while building their screens.
#pragma once

#include "ui/button_fade.h"
#include "ui/button_label.h"
#include "ui/element.h"
#include "ui/state_images.h"

#include <afxwin.h>

class CUL2DImageTable;
class CUL2DWindow;

constexpr int kDefaultFadeFrames = 10;
constexpr int kDefaultFadeDelayMs = 15;

// How the window draws every label: clip precision, quality, pitch, face.
constexpr BYTE kLabelClipPrecision = CLIP_STROKE_PRECIS;
constexpr BYTE kLabelQuality = CLEARTYPE_QUALITY;
constexpr BYTE kLabelPitchAndFamily = 0;
extern const wchar_t kLabelFace[]; // "Vexa", the unit's font

// The style a label is drawn in: pressed, else selected, else disabled,
// else normal.
LabelState LabelStateOf(bool pressed, bool selected, bool disabled);
// The font of a label in the given state. Heights of 28 and more are drawn
// antialiased instead of in the given quality; a turned label has
// characters half as wide as high and the label's escapement.
LOGFONTW LabelFont(const CUL2DLabelStyle& style, LabelState state, BYTE clipPrecision, BYTE quality,
                   BYTE pitchAndFamily, const wchar_t* face);

class CUL2DButton : public CUL2DElement {
  public:
    CUL2DButton() = default;
    CUL2DButton(const CUL2DButton&) = delete;
    CUL2DButton& operator=(const CUL2DButton&) = delete;

    // Setters store their values only; the window's operations redraw.
    void SetStateCount(int n) {
        AssignDrawn(m_nStateCount, n);
        AssignDrawn(m_uiCurrentState, 0);
    }
    void SetPressed(bool on) { AssignDrawn(m_bPressed, on); }
    void SetSelected(bool on) { AssignDrawn(m_bSelected, on); }
    void SetDisabled(bool on) { AssignDrawn(m_bDisabled, on); }
    void SetTouchPos(int x, int y) {
        AssignDrawn(m_nTouchX, x);
        AssignDrawn(m_nTouchY, y);
    }
    void SetTouchSize(int w, int h) {
        AssignDrawn(m_nTouchWidth, w);
        AssignDrawn(m_nTouchHeight, h);
    }
    // No range check and no redraw (the window's SetButtonState checks).
    void SetCurrentState(UINT state) { AssignDrawn(m_uiCurrentState, state); }
    void SetDisabledImage(int id) { AssignDrawn(m_nDisabledImage, id); }
    void SetLatch(bool on) { AssignDrawn(m_bLatch, on); }
    void SetTransparent(bool on) { AssignDrawn(m_bTransparent, on); }
    void SetColourKey(COLORREF key) { AssignDrawn(m_crKey, key); }
    void SetCycle(bool on) { AssignDrawn(m_bCycle, on); }
    void SetSkipDraw(bool on) { AssignDrawn(m_bSkipDraw, on); }
    void SetKeepBackground(bool on) { AssignDrawn(m_bKeepBackground, on); }
    void SetSourceOffset(bool use, int x, int y) {
        AssignDrawn(m_bUseSourceOffset, use);
        AssignDrawn(m_nSourceX, x);
        AssignDrawn(m_nSourceY, y);
    }
    // The host is always stored, the surface only when enabling. The
    // surface is a memory DC of at least the button's size that the
    // program owns; the host is the button's window.
    void SetAnimation(bool enable, CDC* surface, CUL2DWindow* host);
    void SetAnimationTiming(int frames, int delayMs) {
        AssignDrawn(m_nAnimFrames, frames);
        AssignDrawn(m_nAnimDelay, delayMs);
    }
    void SetLabelShown(bool on) { m_label.SetShown(on); }
    // For state 0 to 11; any other state is ignored.
    void SetStateImages(int state, int normal, int pressed, int selected);

    bool IsPressed() const { return m_bPressed; }
    bool IsSelected() const { return m_bSelected; }
    bool IsDisabled() const { return m_bDisabled; }
    bool IsLatched() const { return m_bLatch; }
    bool IsTransparent() const { return m_bTransparent; }
    bool GetCycle() const { return m_bCycle; }
    bool IsSkipDraw() const { return m_bSkipDraw; }
    bool KeepsBackground() const { return m_bKeepBackground; }
    bool IsAnimated() const { return m_bAnimate; }
    bool IsAnimating() const { return m_fade.IsRunning(); }
    int GetStateCount() const { return m_nStateCount; }
    UINT GetCurrentState() const { return m_uiCurrentState; }
    bool IsLabelShown() const { return m_label.IsShown(); }
    const CUL2DStateImages& GetStateImages(int state) const { return m_stateImages[state]; }
    CUL2DButtonLabel& Label() { return m_label; }
    const CUL2DButtonLabel& Label() const { return m_label; }

    // The point lies in the touch rectangle (left and top inclusive, right
    // and bottom exclusive).
    bool HitTest(POINT point) const;
    // The image drawn now: the disabled image when disabled, else the
    // current state's pressed, selected or normal image; -1 for a current
    // state outside the twelve.
    int CurrentImage() const;

    void Draw(CDC* dc, CUL2DImageTable* table) { DrawAt(dc, m_x, m_y, table); }
    void DrawAt(CDC* dc, int x, int y, CUL2DImageTable* table);
    void DrawLabel(CDC* dc, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                   const wchar_t* face) {
        DrawLabelAt(dc, m_x, m_y, clipPrecision, quality, pitchAndFamily, face);
    }
    void DrawLabelAt(CDC* dc, int x, int y, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                     const wchar_t* face);

    // Composes the new look (image, then the label when shown) into the
    // animation surface at (0, 0) and starts the cross-fade to it on the
    // host window. Nothing when hidden or without surface and host.
    void DrawAnimated(CUL2DImageTable* table);
    // Starts the cross-fade of the host's area (x, y, w, h) into the
    // animation surface.
    void StartAnimation(int x, int y, int w, int h, int frames, int delayMs);
    // Stops a running cross-fade; with `finalFrame` the new look is then
    // copied to the screen whole.
    void StopAnimation(bool finalFrame) { m_fade.Stop(finalFrame); }

  private:
    bool m_bSkipDraw = false;
    bool m_bCycle = false;
    bool m_bPressed = false;
    bool m_bSelected = false;
    bool m_bDisabled = false;
    bool m_bLatch = false;
    int m_nDisabledImage = 0;
    int m_nStateCount = 0;
    CUL2DButtonLabel m_label;
    CUL2DStateImages m_stateImages[kButtonStateCount];
    UINT m_uiCurrentState = 0;
    bool m_bKeepBackground = false;
    int m_nTouchX = 0;
    int m_nTouchY = 0;
    int m_nTouchWidth = 0;
    int m_nTouchHeight = 0;
    bool m_bTransparent = false;
    COLORREF m_crKey = 0;
    bool m_bUseSourceOffset = false;
    int m_nSourceX = 0;
    int m_nSourceY = 0;
    bool m_bAnimate = false;
    int m_nAnimFrames = kDefaultFadeFrames;
    int m_nAnimDelay = kDefaultFadeDelayMs;
    CDC* m_pAnimSurface = nullptr;
    CUL2DWindow* m_pAnimHost = nullptr;
    CUL2DButtonFade m_fade;
};
