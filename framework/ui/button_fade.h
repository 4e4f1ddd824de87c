// The cross-fade of one button on its window: a thread that blends the
// button's area on the screen into the button's new look, frame by frame,
// each frame under the window's draw lock (see CUL2DDrawThread for how it
// stops).
#pragma once

#include "ui/draw_thread.h"

#include <afxwin.h>

class CUL2DDrawLock;

class CUL2DButtonFade {
  public:
    CUL2DButtonFade() = default;
    CUL2DButtonFade(const CUL2DButtonFade&) = delete;
    CUL2DButtonFade& operator=(const CUL2DButtonFade&) = delete;

    // Starts fading the host's area (x, y, w, h) into the top-left w x h of
    // `surface`. A fade still running is stopped first. False when the
    // thread cannot be started.
    bool Start(CWnd* host, CUL2DDrawLock* lock, CDC* surface, int x, int y, int w, int h,
               int frames, int delay);
    // Asks a running fade to stop and waits for its thread. With
    // `finalFrame` the surface is then copied to the host's area whole.
    void Stop(bool finalFrame);
    bool IsRunning() const { return m_thread.IsRunning(); }

  private:
    void Run();

    CWnd* m_pHost = nullptr;
    CUL2DDrawLock* m_pLock = nullptr;
    CDC* m_pSurface = nullptr;
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    int m_nFrames = 0;
    int m_nDelay = 0;

    // Last: it stops the thread before the parameters go.
    CUL2DDrawThread m_thread;
};
