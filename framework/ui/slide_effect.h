// The slide effect of a window: a thread replaces the content of a
// rectangle of the window by the content of a source DC over a number of
// frames, while the window ignores touches and element redraws (its
// m_bEffectRunning is set). Types:
//   16 the new content slides in from the bottom, pushing the old out at
//      the top
//   17 the same from the top
//   18 the new content slides in from the right, pushing the old out to
//      the left
//   19 the same from the left
//   20 a cross-fade of the rectangle to the source
// The slides move `step` pixels per frame (accumulated as a float) for
// `steps` frames and then show the new content exactly; the cross-fade
// takes `steps` frames. Each frame is drawn holding the window's draw lock,
// through its pause of `delay` milliseconds. At its end the thread clears
// m_bEffectRunning and posts m_uiMsgEffectEnd (0, 0) to the window's
// parent, unless that id is kNoNotification.
#pragma once

#include "ui/draw_thread.h"

#include <afxwin.h>

#include <vector>

class CUL2DWindow;

constexpr int kSlideFromBottomEffect = 16;
constexpr int kSlideFromTopEffect = 17;
constexpr int kSlideFromRightEffect = 18;
constexpr int kSlideFromLeftEffect = 19;
constexpr int kCrossFadeEffect = 20;

// How far the new content of a slide has moved in at each frame: `step`
// added up as a float for `steps` frames, held to 0 .. extent, then one
// last frame at the whole extent.
std::vector<int> SlideEffectOffsets(float step, int steps, int extent);

class CUL2DSlideEffect {
  public:
    CUL2DSlideEffect() = default;
    CUL2DSlideEffect(const CUL2DSlideEffect&) = delete;
    CUL2DSlideEffect& operator=(const CUL2DSlideEffect&) = delete;

    // Starts the effect on the window's area (x, y, w, h), the new content
    // taken at (sx, sy) of `source`, which must outlive the effect. An
    // effect still running is stopped first (see Stop). A type other than
    // 16 to 20 draws nothing and ends at once. False when the window has
    // no screen, the area is empty or the thread cannot be started.
    bool Start(CUL2DWindow* window, CDC* source, int x, int y, int w, int h, float step, int steps,
               int delay, int type, int sx, int sy);
    // Asks a running effect to stop between frames and waits for its
    // thread; then clears the window's m_bEffectRunning and, with
    // `showSource`, copies the source over the area under the draw lock.
    // A stopped effect posts no end message.
    void Stop(bool showSource);
    bool IsRunning() const { return m_thread.IsRunning(); }

  private:
    void Run();
    // The slides; false when stopped.
    bool Slide(HDC screen);

    CUL2DWindow* m_pWindow = nullptr;
    CDC* m_pSource = nullptr;
    RECT m_rcTarget = {};
    float m_fStep = 0;
    int m_nSteps = 0;
    int m_nDelay = 0;
    int m_nType = 0;
    int m_nSourceX = 0, m_nSourceY = 0;

    // Last: it stops the thread before the parameters go.
    CUL2DDrawThread m_thread;
};

// The window's slide effect (CUL2DSlideEffect::Start, Stop with the source
// shown).
bool StartSlideEffect(CUL2DWindow* window, CDC* source, int x, int y, int w, int h, float step,
                      int steps, int delay, int type, int sx, int sy);
void StopSlideEffect(CUL2DWindow* window);
