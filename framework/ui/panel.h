// A rectangular area of the UI-library window that the program switches
// between four ways of drawing (the DMB program's video and slide area,
// the movie player's video area):
//   kPanelPlain:     the plain image over the outer rectangle, or a fill
//                    with the fill colour;
//   kPanelAnimation: one frame of an image animation (TID_PANEL_FRAME);
//   kPanelVideo:     the frame image, or black bands around the inner
//                    rectangle filled with the video key colour, behind
//                    which the hardware shows the moving picture;
//   kPanelSurface:   a copy of the panel's own drawing surface, into which
//                    the program paints, in the inner rectangle.
// A tap (a release) inside the element rectangle posts the tap message,
// (0, 0), to the program's main window.
//
// The host window (SetParent, normally the CUL2DWindow itself) owns the
// animation timer and the client DC the panel redraws into; set it before
// SetColours or SetImages, which make the drawing surface compatible with
// it. Image ids of 0 mean "none".
#pragma once

#include "ui/element.h"
#include "ui/mem_dc.h"
#include "ui/window_element_hook.h"

#include <afxwin.h>

#include <cstdint>
#include <vector>

class CUL2DImageTable;

enum PanelMode {
    kPanelPlain = 0,
    kPanelAnimation = 1,
    kPanelVideo = 2,
    kPanelSurface = 3,
};

// The animation's frame timer on the host; the program hands it to Tick.
constexpr UINT_PTR TID_PANEL_FRAME = 3;
constexpr UINT kPanelFramePeriodMs = 500;
// A timer of the program's on the host that Tick ends at its first expiry.
constexpr UINT_PTR TID_PANEL_ONCE = 2;

// The video key colour: the hardware shows the picture where it lies.
constexpr COLORREF kPanelVideoKey = RGB(0x08, 0x00, 0x08);

class CUL2DPanel : public CUL2DElement, public CUL2DWindowElementHook {
  public:
    CUL2DPanel();
    CUL2DPanel(const CUL2DPanel&) = delete;
    CUL2DPanel& operator=(const CUL2DPanel&) = delete;

    // The element rectangle is where a tap counts.
    void SetRect(int x, int y, int w, int h) {
        SetPos(x, y);
        SetSize(w, h);
    }
    void SetParent(CWnd* host) { AssignDrawn(m_pHost, host); }
    void SetImageTable(CUL2DImageTable* table) { AssignDrawn(m_pImageTable, table); }
    // Posted on a tap; 0 posts nothing.
    void SetMessage(UINT message) { AssignDrawn(m_uiMessage, message); }

    // Both rectangles become `rect`. The first of these calls also makes
    // the drawing surface in the rectangle's size; later calls keep it.
    void SetColours(COLORREF inner, COLORREF fill, const RECT& rect);
    void SetImages(int frameImage, int plainImage, const RECT& rect);
    void SetInnerRect(const RECT& rect) {
        m_rcInner = rect;
        MarkDrawingChanged();
    }
    RECT GetInnerRect() const { return m_rcInner; }
    RECT GetOuterRect() const { return m_rcOuter; }

    // A new animation of n frames, every image id 0.
    void AllocFrames(int n);
    // Stores the image of frame `index` when the index is below the count.
    void SetFrame(int index, int image);
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }
    int GetCurrentFrame() const { return m_nCurrentFrame; }

    // Switches the PanelMode. kPanelAnimation at frame 0 starts the frame
    // timer on the host; with `redraw` a shown panel is drawn at once into
    // the host's client DC (under the window's draw lock).
    void SetMode(int mode, bool redraw);
    int GetMode() const { return m_nMode; }
    // For a host timer: TID_PANEL_ONCE is stopped; TID_PANEL_FRAME moves
    // the animation on one frame and is stopped after the last one, which
    // stays shown. True when the panel is to be redrawn (a new frame).
    // A hidden panel ignores every timer.
    bool Tick(UINT_PTR timerId);

    // The surface the program paints into for kPanelSurface.
    CUL2DMemDC* GetMemDC() { return &m_surface; }

    // Draws by the mode when shown; `relative`: into a DC whose origin is
    // the element's corner.
    void Draw(CDC* dc, bool relative);
    // A release at a window point.
    void OnLButtonUp(CPoint point);

    // As an element of its window: drawn in window coordinates, and handed
    // each release that no button takes.
    bool IsShown() const override { return IsVisible(); }
    void DrawOnWindow(CDC* dc) override { Draw(dc, false); }
    void OnWindowLButtonUp(CPoint point) override { OnLButtonUp(point); }

  private:
    void SetArea(const RECT& rect);
    void DrawImage(CDC* dc, int image, const RECT& rect);
    void DrawVideo(CDC* dc, const RECT& outer, const RECT& inner);
    void DrawSurface(CDC* dc, const RECT& inner);
    bool HostHasWindow() const { return m_pHost && m_pHost->GetSafeHwnd(); }
    void RedrawOnHost();

    RECT m_rcOuter = {};
    RECT m_rcInner = {};
    int m_nFrameImage = 0;
    int m_nPlainImage = 0;
    COLORREF m_crInner = kPanelVideoKey;
    COLORREF m_crFill = 0;
    std::vector<int32_t> m_frames; // image ids of the animation
    int m_nCurrentFrame = 0;
    int m_nMode = kPanelPlain;
    UINT m_uiMessage = 0;
    CUL2DMemDC m_surface;
    CWnd* m_pHost = nullptr;
    CUL2DImageTable* m_pImageTable = nullptr;
};
