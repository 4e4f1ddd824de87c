#include "ui/slide_effect.h"

#include "ui/cross_fade.h"
#include "ui/draw_lock.h"
#include "ui/mem_dc.h"
#include "ui/window.h"

#include <algorithm>

namespace {

bool IsSlide(int type) {
    return type >= kSlideFromBottomEffect && type <= kSlideFromLeftEffect;
}
bool IsVertical(int type) {
    return type == kSlideFromBottomEffect || type == kSlideFromTopEffect;
}
// The new content comes after the old one in the surface (below it or
// right of it): it enters from the bottom or the right.
bool NewContentSecond(int type) {
    return type == kSlideFromBottomEffect || type == kSlideFromRightEffect;
}

} // namespace

std::vector<int> SlideEffectOffsets(float step, int steps, int extent) {
    std::vector<int> offsets;
    float moved = 0;
    for (int frame = 1; frame <= steps; ++frame) {
        moved += step;
        offsets.push_back(std::max(0, std::min(extent, static_cast<int>(moved))));
    }
    offsets.push_back(std::max(0, extent));
    return offsets;
}

bool CUL2DSlideEffect::Start(CUL2DWindow* window, CDC* source, int x, int y, int w, int h,
                             float step, int steps, int delay, int type, int sx, int sy) {
    Stop(true);
    if (!window || !window->GetSafeHwnd() || !source || !source->GetSafeHdc() || w <= 0 || h <= 0)
        return false;
    m_pWindow = window;
    m_pSource = source;
    m_rcTarget = RECT{x, y, x + w, y + h};
    m_fStep = step;
    m_nSteps = steps;
    m_nDelay = delay;
    m_nType = type;
    m_nSourceX = sx;
    m_nSourceY = sy;
    window->m_bEffectRunning = true;
    if (!m_thread.Start(&window->DrawLock(), [this] { Run(); })) {
        window->m_bEffectRunning = false;
        return false;
    }
    return true;
}

void CUL2DSlideEffect::Stop(bool showSource) {
    if (!m_thread.IsRunning())
        return;
    m_thread.Stop();
    m_pWindow->m_bEffectRunning = false;
    if (!showSource)
        return;
    CUL2DDrawLockScope lock(m_pWindow->DrawLock());
    CClientDC screen(m_pWindow);
    if (screen.GetSafeHdc())
        screen.BitBlt(m_rcTarget.left, m_rcTarget.top, m_rcTarget.right - m_rcTarget.left,
                      m_rcTarget.bottom - m_rcTarget.top, m_pSource, m_nSourceX, m_nSourceY,
                      SRCCOPY);
}

void CUL2DSlideEffect::Run() {
    HWND window = m_pWindow->GetSafeHwnd();
    HDC screen = window ? ::GetDC(window) : nullptr;
    bool ended = true;
    if (screen) {
        if (IsSlide(m_nType))
            ended = Slide(screen);
        else if (m_nType == kCrossFadeEffect)
            ended = CrossFade(
                        screen, m_rcTarget.left, m_rcTarget.top, m_rcTarget.right - m_rcTarget.left,
                        m_rcTarget.bottom - m_rcTarget.top, m_pSource->GetSafeHdc(), m_nSourceX,
                        m_nSourceY, m_nSteps, m_nDelay, &m_thread) != EffectResult::Stopped;
        ::ReleaseDC(window, screen);
    }
    if (!ended)
        return;
    m_pWindow->m_bEffectRunning = false;
    const UINT endMessage = m_pWindow->m_uiMsgEffectEnd;
    HWND parent = window ? ::GetParent(window) : nullptr;
    if (endMessage != kNoNotification && parent)
        ::PostMessageW(parent, endMessage, 0, 0);
}

bool CUL2DSlideEffect::Slide(HDC screen) {
    const int x = m_rcTarget.left, y = m_rcTarget.top;
    const int w = m_rcTarget.right - x, h = m_rcTarget.bottom - y;
    const bool vertical = IsVertical(m_nType);
    const int extent = vertical ? h : w;
    // The old and the new content side by side (one above the other for
    // the vertical slides); the screen shows a w x h window of it.
    CDC reference;
    reference.Attach(screen);
    CUL2DMemDC contents;
    const BOOL made = contents.Create(&reference, vertical ? w : 2 * w, vertical ? 2 * h : h);
    reference.Detach();
    if (!made)
        return true;
    const int secondX = vertical ? 0 : w, secondY = vertical ? h : 0;
    const bool newSecond = NewContentSecond(m_nType);
    // The old content is read from the screen under the draw lock.
    if (!m_thread.BeginFrame())
        return false;
    ::BitBlt(contents.GetSafeHdc(), newSecond ? 0 : secondX, newSecond ? 0 : secondY, w, h, screen,
             x, y, SRCCOPY);
    m_thread.EndFrame();
    contents.BitBlt(newSecond ? secondX : 0, newSecond ? secondY : 0, w, h, m_pSource, m_nSourceX,
                    m_nSourceY, SRCCOPY);

    const std::vector<int> offsets = SlideEffectOffsets(m_fStep, m_nSteps, extent);
    for (size_t frame = 0; frame < offsets.size(); ++frame) {
        // Where the visible window lies in the surface.
        const int shown = newSecond ? offsets[frame] : extent - offsets[frame];
        if (!m_thread.BeginFrame())
            return false;
        ::BitBlt(screen, x, y, w, h, contents.GetSafeHdc(), vertical ? 0 : shown,
                 vertical ? shown : 0, SRCCOPY);
        const bool last = frame + 1 == offsets.size();
        const bool goOn = last || m_nDelay <= 0 || m_thread.Pause(static_cast<DWORD>(m_nDelay));
        m_thread.EndFrame();
        if (!goOn)
            return false;
    }
    return true;
}

bool StartSlideEffect(CUL2DWindow* window, CDC* source, int x, int y, int w, int h, float step,
                      int steps, int delay, int type, int sx, int sy) {
    return window && window->m_slideEffect.Start(window, source, x, y, w, h, step, steps, delay,
                                                 type, sx, sy);
}

void StopSlideEffect(CUL2DWindow* window) {
    if (window)
        window->m_slideEffect.Stop(true);
}
