// The cross-fade of one button on its window: a thread that blends the
// button's area on the screen into the button's new look, frame by frame.
// Each frame is drawn holding the window's draw lock; between frames the
// thread checks for a stop request, so stopping never leaves a frame half
// drawn nor the lock held by a dead thread.
#pragma once

#include "ui/cross_fade.h"

#include <afxwin.h>

#include <atomic>

class CUL2DDrawLock;

class CUL2DButtonFade : private CUL2DFadePacer {
  public:
    CUL2DButtonFade() = default;
    // Stops a running fade (without its final frame).
    ~CUL2DButtonFade();
    CUL2DButtonFade(const CUL2DButtonFade&) = delete;
    CUL2DButtonFade& operator=(const CUL2DButtonFade&) = delete;

    // Starts fading the host's area (x, y, w, h) into the top-left w x h of
    // `surface`, on a thread at the CE priority normal (3), below the UI
    // thread's. A fade still running is stopped first. False when the
    // thread cannot be started.
    bool Start(CWnd* host, CUL2DDrawLock* lock, CDC* surface, int x, int y, int w, int h,
               int frames, int delay);
    // Asks a running fade to stop and waits for its thread. With
    // `finalFrame` the surface is then copied to the host's area whole.
    void Stop(bool finalFrame);
    bool IsRunning() const { return m_bRunning; }

  private:
    static UINT AFX_CDECL ThreadMain(LPVOID self);
    void Run();
    // Waits for a thread that has been asked to stop or has ended.
    void Join();

    bool BeginFrame() override;
    void EndFrame() override;
    bool Pause(DWORD milliseconds) override;

    CWnd* m_pHost = nullptr;
    CUL2DDrawLock* m_pLock = nullptr;
    CDC* m_pSurface = nullptr;
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    int m_nFrames = 0;
    int m_nDelay = 0;

    CWinThread* m_pThread = nullptr;
    HANDLE m_hStop = nullptr;
    std::atomic<bool> m_bRunning{false};
};
