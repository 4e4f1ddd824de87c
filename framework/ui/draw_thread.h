// A thread that draws an animation on a window: each frame under the
// window's draw lock, with a stop request checked between frames. Stopping
// asks the thread to stop and waits for it, so no frame is left half drawn
// and the lock is never held by a dead thread (ending a thread from
// outside, with TerminateThread, could leave that lock or a lock of GDI or
// of the heap held).
#pragma once

#include "ui/frame_pacer.h"

#include <afxwin.h>

#include <atomic>
#include <functional>

class CUL2DDrawLock;

class CUL2DDrawThread : public CUL2DFramePacer {
  public:
    CUL2DDrawThread() = default;
    // Stops a running thread.
    ~CUL2DDrawThread();
    CUL2DDrawThread(const CUL2DDrawThread&) = delete;
    CUL2DDrawThread& operator=(const CUL2DDrawThread&) = delete;

    // Runs `body` on a new thread at the CE priority normal (3), below the
    // UI thread's; the body paces its frames through this object, which
    // takes `lock` for each frame. A thread still running is stopped
    // first. False when the thread cannot be started.
    bool Start(CUL2DDrawLock* lock, std::function<void()> body);
    // Asks a running thread to stop and waits for it.
    void Stop();
    // From Start until the body has returned or the thread was stopped.
    bool IsRunning() const { return m_bRunning; }

    bool BeginFrame() override;
    void EndFrame() override;
    bool Pause(DWORD milliseconds) override;

  private:
    static UINT AFX_CDECL ThreadMain(LPVOID self);
    // Waits for a thread that has been asked to stop or has ended.
    void Join();

    CUL2DDrawLock* m_pLock = nullptr;
    std::function<void()> m_body;
    CWinThread* m_pThread = nullptr;
    HANDLE m_hStop = nullptr;
    std::atomic<bool> m_bRunning{false};
};
