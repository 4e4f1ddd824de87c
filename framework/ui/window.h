// The one window on which a GUI program builds its whole screen. It owns
// fixed arrays of plain elements (buttons, text elements, image items and
// a row of small image items), draws them all itself through the program's
// image table, turns touches into element state changes and reports them
// by posting the notification ids the program stored in it to the
// program's main window (AfxGetMainWnd).
//
// A program has one global window, sets its members and elements while
// building its screen (counts, ids, background, element settings), calls
// Create, and then reacts to the posted ids.
//
// All drawing to the window's screen area is serialised by its draw lock:
// painting, every redraw below, each frame of a button's cross-fade and
// each step of a transition.
// "Redraw" operations draw at once into a client DC of the window unless
// it is frozen or an effect is running; "Draw" operations draw into the
// DC they are given.
#pragma once

#include "ui/button.h"
#include "ui/draw_lock.h"
#include "ui/image_item.h"
#include "ui/list.h"
#include "ui/mem_dc.h"
#include "ui/panel.h"
#include "ui/seek_bar.h"
#include "ui/slide_effect.h"
#include "ui/text.h"
#include "ui/window_element_hook.h"
#include "ui/window_messages.h"

#include <afxwin.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class CUL2DImageTable;

constexpr int kWindowButtons = 70;
constexpr int kWindowTexts = 30;
constexpr int kWindowImageItems = 20; // free image items, m_imageArray[0..19]
constexpr int kWindowRowItems = 8;    // row image items, m_imageArray[20..27]
constexpr int kFirstRowItem = kWindowImageItems;

// m_crFreeze of this value paints the normal screen while frozen.
constexpr COLORREF kFreezeShowsScreen = static_cast<COLORREF>(-1);

// The window's control id in most programs (the music program 65011, the
// main menu 65008).
constexpr UINT kViewWindowId = 65010;

class CUL2DWindow : public CWnd {
    DECLARE_DYNAMIC(CUL2DWindow)

  public:
    using PostPaintCallback = void (*)(HWND window);
    using DrawCallback = void (*)(CDC* surface);

    CUL2DWindow();
    ~CUL2DWindow() override;

    // Creates the child window "ViewWindow" (WS_VISIBLE) at that rectangle
    // of the parent.
    bool Create(CWnd* parent, int x, int y, int w, int h, UINT id);
    void SetImageTable(CUL2DImageTable* table) { m_pImageTable = table; }
    CUL2DImageTable* GetImageTable() const { return m_pImageTable; }
    // To the top of the z-order, without moving or sizing.
    void BringToTop();
    bool IsEffectRunning() const { return m_bEffectRunning; }
    void Lock() { m_drawLock.Lock(); }
    void Unlock() { m_drawLock.Unlock(); }
    CUL2DDrawLock& DrawLock() { return m_drawLock; }
    int Width() const { return m_rcWindow.right - m_rcWindow.left; }
    int Height() const { return m_rcWindow.bottom - m_rcWindow.top; }

    // Buttons. An index outside 0 .. m_nButtonCount - 1 does nothing.
    void DrawButtons(CDC* dc);
    void DrawButton(CDC* dc, int i);
    // Starts the button's cross-fade when it has one enabled and none is
    // running; otherwise as DrawButton.
    void DrawButtonAnimated(CDC* dc, int i);
    void RedrawButton(int i);
    void RedrawButtons();
    // For a visible, enabled button and a new state below its state count.
    void SetButtonState(int i, int state);
    // The current state, -1 for a bad index.
    int GetButtonState(int i) const;
    void SetButtonDisabled(int i, bool on, bool redraw);
    // Showing redraws the button; hiding repaints the background under it
    // unless the button keeps its background.
    void ShowButton(int i, bool show);
    void SetButtonSelected(int i, bool on, bool redraw);
    // Makes a visible, enabled button the focus; the previous focus is
    // unselected (unless it latches).
    void SelectButton(int i);
    // Clear pressed and selected; focus and pressed index become -1; no
    // redraw.
    void ReleaseButton(int i);
    void ReleaseButtons();
    void SetButtonTransparent(int i, bool on);
    bool GetButtonTransparent(int i) const;
    void SetButtonCycle(int i, bool on);
    bool GetButtonCycle(int i) const;
    // The label's text (at most 39 characters); redraws the button.
    void SetButtonText(int i, const CString& text);
    void SetButtonTextFormat(int i, UINT format);
    void ShowButtonText(int i, bool on);
    void SetButtonTextStyleNormal(int i, bool bold, int height, COLORREF colour);
    void SetButtonTextStylePressed(int i, bool bold, int height, COLORREF colour);
    void SetButtonTextStyleSelected(int i, bool bold, int height, COLORREF colour);
    void SetButtonTextStyleDisabled(int i, bool bold, int height, COLORREF colour);
    void SetButtonTextSize(int i, int w, int h);
    void SetButtonTextOffset(int i, int dx, int dy);

    // Text elements. An index outside 0 .. m_nTextCount - 1 does nothing.
    void DrawTexts(CDC* dc);
    void RedrawTexts();
    // A transparent text is drawn over the window's background under it.
    void RedrawText(int i);
    // As RedrawText, over the part of `image` taken at (sx, sy).
    void RedrawTextOver(int i, int image, int sx, int sy);
    void DrawText(CDC* dc, int i);
    void SetText(int i, const CString& text);
    void SetTextTransparent(int i, bool on);
    void SetTextFont(int i, const wchar_t* face, COLORREF colour, int weight, int height,
                     UINT format);
    void SetTextImageTable(int i);

    // Free image items. An index outside 0 .. m_nImageCount - 1 does
    // nothing.
    void DrawImageItems(CDC* dc);
    void DrawImageItem(CDC* dc, int i);
    void RedrawImageItem(int i);
    void RedrawImageItems();
    // For a frame below the item's frame count; redraws.
    void SetImageItemFrame(int i, int frame);
    // On a change; hiding draws nothing (the caller repaints what was
    // under the item).
    void ShowImageItem(int i, bool show, bool redraw);
    void SetImageItemTransparent(int i, bool on);
    void SetImageItemColourKey(int i, COLORREF key);

    // Row image items, m_imageArray[kFirstRowItem + i]. An index outside
    // 0 .. m_nRowImageCount - 1 does nothing.
    void DrawRowItems(CDC* dc);
    void DrawRowItem(CDC* dc, int i);
    void RedrawRowItem(int i);
    void SetRowPos(int x, int y) {
        m_nRowX = x;
        m_nRowY = y;
    }
    void SetRowSize(int w, int h) {
        m_nRowWidth = w;
        m_nRowHeight = h;
    }
    // Places the visible row items side by side at the row's y, each
    // taking its own width: from the row's left edge rightwards, or (not
    // m_bRowLeftToRight) ending at its right edge.
    void LayoutRow();
    void ShowRowItem(int i, bool show, bool redraw, bool relayout);
    void RedrawRow();
    void RedrawRowWithFill(COLORREF colour);
    void SetRowItemFrame(int i, int frame);

    // The window's background over that area, into a client DC.
    void RepaintBackground(int x, int y, int w, int h);
    // The seek bar is redrawn also while frozen or during an effect; the
    // list and the panel not while frozen.
    void RedrawSeekBar();
    // The seek bar and its times composed off the screen over the part of
    // `image` under `area` (window pixels), then copied in one go: times
    // that reach past the bar's own rectangle are redrawn without a
    // flicker. Not during an effect; also while frozen, as RedrawSeekBar.
    void RedrawSeekBarOver(int image, const RECT& area);
    void RedrawList();
    // What a composition draws after the list (panel, buttons, texts,
    // image items, row items), those of them that reach into `area`,
    // clipped to it: kept on top when the list alone is drawn again.
    void DrawOverList(CDC* dc, const RECT& area);
    void RedrawPanel();
    // The seek bar's thumb is drawn transparent, keyed by the colour.
    void SetSeekBarTransparent(bool on) { m_seekBar.SetTransparent(on); }
    void SetSeekBarColourKey(COLORREF key) { m_seekBar.SetColourKey(key); }

    // The whole window into `dc` in the order background, panel, buttons,
    // seek bar, list, image items, row items, texts, then the draw
    // callback.
    void DrawAll(CDC* dc);
    // What a paint puts on the screen, composed into `surface` (the
    // window's size): the frozen fill or the elements, then the draw
    // callback.
    void ComposeScreen(CDC* surface);

    // Window rectangle given to Create.
    RECT m_rcWindow = {};
    int m_nFocusButton = -1;   // the selected button, -1 none
    int m_nPressedButton = -1; // the button under the finger, -1 none
    // Where the row image items are laid out.
    int m_nRowX = 0, m_nRowY = 0, m_nRowWidth = 0, m_nRowHeight = 0;
    bool m_bRowLeftToRight = false;
    // Elements in use; at most the array sizes (larger counts are cut).
    int m_nButtonCount = 0;
    int m_nTextCount = 0;
    int m_nImageCount = 0;
    int m_nRowImageCount = 0;

    // Notification ids, posted to the main window; kNoNotification posts
    // nothing, an id left 0 posts message 0.
    UINT m_uiMsgLButtonDown = 0;                     // finger down (x, y)
    UINT m_uiMsgButtonLeave = 0;                     // finger left the pressed button (index)
    UINT m_uiMsgButtonDown = 0;                      // a button pressed (index)
    UINT m_uiMsgButtonUp = 0;                        // finger up while a button is pressed (index)
    UINT m_uiMsgReserved = 0;                        // never posted
    UINT m_uiMsgLButtonUp = 0;                       // finger up (x, y)
    UINT m_uiMsgFreezeLButtonUp = kNoNotification;   // finger up while frozen (x, y)
    UINT m_uiMsgFreezeLButtonDown = kNoNotification; // finger down while frozen (x, y)

    // Frozen: touches go to the program as the freeze ids, redraws stop,
    // and paints fill the window with m_crFreeze (kFreezeShowsScreen: the
    // normal screen).
    bool m_bFreeze = false;
    bool m_bSolidBackground = false; // redraws and DrawAll use m_crSolid
    // Locked: touches reach no element; only releases are reported.
    bool m_bButtonsLocked = false;
    UINT m_uiMsgLockedLButtonUp = kNoNotification; // finger up while locked (x, y)
    COLORREF m_crFreeze = 0;
    COLORREF m_crSolid = 0;
    CUL2DImageTable* m_pImageTable = nullptr;

    int m_nBackgroundImage = 0; // kNoImage: the plain colour m_crBackground
    COLORREF m_crBackground = 0;
    bool m_bBackgroundTransparent = false;
    COLORREF m_crBackgroundKey = 0;
    PostPaintCallback m_pfnPostPaint = nullptr; // after every normal paint
    DrawCallback m_pfnDraw = nullptr;           // after composing, before the copy
    BOOL m_bPostPaintCallback = FALSE;
    BOOL m_bDrawCallback = FALSE;
    // Redraws and DrawAll take the background from a snapshot DC; DrawAll
    // reads it with the window's (0, 0) at the snapshot origin.
    bool m_bSnapshotBackground = false;
    CDC* m_pSnapshotDC = nullptr;
    int m_nSnapshotX = 0, m_nSnapshotY = 0;
    // A transition owns the screen: no redraws, no input. Set and cleared
    // by the slide effect's thread too.
    std::atomic<bool> m_bEffectRunning{false};
    // Posted to the parent when the slide effect has run to its end.
    UINT m_uiMsgEffectEnd = kNoNotification;
    // The slide effect (StartSlideEffect, StopSlideEffect).
    CUL2DSlideEffect m_slideEffect;

    CUL2DText m_textArray[kWindowTexts];
    CUL2DButton m_buttonArray[kWindowButtons];
    CUL2DImageItem m_imageArray[kWindowImageItems + kWindowRowItems];

    CUL2DSeekBar m_seekBar; // hidden until the program shows it
    CUL2DPanel m_panel;     // hidden until the program shows it
    // The list view; its host window and image table are this window's
    // unless the program gives others before creating the window.
    CUL2DList m_list;

    // How the window reaches its composite elements; null while the
    // window has none.
    CUL2DWindowElementHook* m_pSeekBar = &m_seekBar;
    CUL2DWindowElementHook* m_pPanel = &m_panel;
    CUL2DWindowElementHook* m_pList = &m_list;

  protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    bool IsButton(int i) const;
    bool IsText(int i) const;
    bool IsImageItem(int i) const;
    bool IsRowItem(int i) const;
    CUL2DImageItem& RowItem(int i) { return m_imageArray[kFirstRowItem + i]; }

    // Posts a notification id to the main window.
    void Notify(UINT id, WPARAM wParam, LPARAM lParam) const;
    // Runs `draw` with a client DC under the draw lock, unless frozen or
    // an effect runs.
    void Redraw(const std::function<void(CDC*)>& draw);
    // The same whatever the modes.
    void DrawOnScreen(const std::function<void(CDC*)>& draw);

    // Whether a composition draws every pixel of the window.
    bool ComposeCoversWindow();
    void ComposeElements(CDC* dc);
    void DrawWindowBackground(CDC* dc);
    // As DrawWindowBackground, leaving out `hole` where the background
    // is opaque: for an element drawn over every pixel of it next.
    void DrawWindowBackgroundAround(CDC* dc, const RECT& hole);
    // What lies under (x, y, w, h): the plain colour or the background
    // image's part at the same place.
    void DrawBackgroundPart(CDC* dc, int x, int y, int w, int h);
    // As DrawBackgroundPart, honouring the snapshot and solid modes.
    void DrawBackgroundUnderText(CDC* dc, const CUL2DText& text);

    // Touch handling shared by a press and a double click; false when the
    // press went to the program (frozen) or to nobody (locked, effect).
    bool HandleLButtonDown(CPoint point);
    // Unselects the previous focus button after another became the focus.
    void UnfocusButton(int previous);

    // What a composition of the elements reads apart from the elements'
    // own state, whose setters mark their changes themselves: the
    // window's members a program sets directly and its image table.
    struct ComposeInputs {
        bool freeze;
        COLORREF freezeColour;
        int background;
        COLORREF backgroundColour;
        bool backgroundTransparent;
        COLORREF backgroundKey;
        int buttons, texts, images, rowItems;
        CUL2DImageTable* table;
        bool tableLoaded, tableTransparent;
        COLORREF tableKey;
        uint64_t tableBitmaps;
        CUL2DWindowElementHook* seekBar;
        CUL2DWindowElementHook* panel;
        CUL2DWindowElementHook* list;
        CUL2DImageTable* listTable; // the list's, when not the window's
        uint64_t listTableBitmaps;
        bool operator==(const ComposeInputs& other) const;
    };
    ComposeInputs CurrentInputs() const;
    // Whether the kept composition can be brought up to date by composing
    // again only where elements change without marking it.
    bool KeptCompositionHolds(const ComposeInputs& inputs) const;
    // The rectangles of the shown elements that must be composed again
    // though nothing marked a change: the list view when its own state
    // differs from the last composition's or it copies program surfaces,
    // and the panel in surface mode (the program draws into its surface).
    // Returns how many of the two were written.
    int UnmarkedAreas(RECT (&areas)[2]);
    // Where the window's own panel draws: its outer and inner rectangles.
    RECT OwnPanelArea() const;
    // Whether the window's own list is shown and drawn by the window.
    bool ShowsOwnList() const { return m_pList == &m_list && m_list.IsShown(); }
    // The kept composition brought up to date with, over it, the draw
    // callback's drawing: what the paint copies out. NULL when the layer
    // cannot be made.
    CDC* ComposeForPaint(CDC* reference);
    // The frozen fill or the elements, over black where they leave the
    // window uncovered, into `dc`, from the DC's state as it was made;
    // only inside `clip` when one is given. Returns the area composed:
    // the clip, nothing for an empty clip, or the whole window (also for a
    // clip the DC cannot take).
    RECT ComposeLayer(CDC* dc, const RECT* clip);
    // The draw callback's drawing into the layer just composed (`whole`,
    // or again in the `count` areas `composed`), keeping the layer's
    // pixels where the callback draws for the next paint to put back.
    void DrawCallbackIntoLayer(CDC* reference, bool whole, const RECT* composed, int count);
    // `area` of `from` into the same place of `to`, inside the window.
    void CopyArea(CDC* to, CDC* from, const RECT& area);

    CUL2DDrawLock m_drawLock;
    // The elements composed by the last paint, kept for the window's life
    // (made anew only when its size changes) together with what they were
    // composed from; a paint composes them again where anything changed.
    // The paint copies it to the screen.
    CUL2DMemDC m_layer;
    bool m_bLayerKept = false;
    uint32_t m_layerGeneration = 0;
    ComposeInputs m_layerInputs = {};
    // The list's drawing state as the last composition drew it, and as it
    // is now; the last is valid only while m_bListStateKept.
    std::vector<uint8_t> m_listState;
    std::vector<uint8_t> m_listStateNow;
    bool m_bListStateKept = false;
    // With a draw callback the layer holds its drawing too, in
    // m_callbackDrawn, while m_bCallbackInLayer. m_underCallback holds the
    // composition's pixels in m_callbackReach, everywhere a callback has
    // drawn since the window's size was set: a paint with nothing changed
    // puts them back there instead of composing again.
    CUL2DMemDC m_underCallback;
    RECT m_callbackReach = {};
    RECT m_callbackDrawn = {};
    bool m_bCallbackInLayer = false;
};
