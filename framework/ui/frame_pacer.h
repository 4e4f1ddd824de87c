// Paces the frames of an animation that is drawn over several frames (a
// cross-fade, a transition, a pixel effect) and lets its owner stop it
// between frames. An animation given no pacer draws every frame and its
// pauses are Sleeps.
#pragma once

#include <windows.h>

class CUL2DDrawLock;

// How an animation ended.
enum class EffectResult { Done, Stopped, Failed };

class CUL2DFramePacer {
  public:
    // Called before a frame reads or draws the destination; false stops
    // the animation there (EndFrame is then not called).
    virtual bool BeginFrame() = 0;
    virtual void EndFrame() = 0;
    // A pause between frames; false when a stop was requested meanwhile.
    virtual bool Pause(DWORD milliseconds) = 0;
    // The clock that frames are timed with, in milliseconds.
    virtual DWORD Now() { return GetTickCount(); }

  protected:
    ~CUL2DFramePacer() = default;
};

// Holds a window's draw lock for each frame on the calling thread and
// never stops: the pacer of the animations that block their caller.
class CUL2DLockedPacer : public CUL2DFramePacer {
  public:
    // Without a lock the frames are not serialised.
    explicit CUL2DLockedPacer(CUL2DDrawLock* lock) : m_pLock(lock) {}
    bool BeginFrame() override;
    void EndFrame() override;
    bool Pause(DWORD milliseconds) override;

  private:
    CUL2DDrawLock* m_pLock;
};
