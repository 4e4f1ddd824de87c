// The lock that serialises all drawing to one window's screen area: its
// paint handler, every direct redraw of an element and each frame a
// drawing thread puts on the screen. Recursive for the owning thread.
//
// It is a kernel mutex rather than a critical section so that a drawing
// thread can wait for it and for its own stop request at once: the UI
// thread may ask a thread to stop while it holds the lock itself.
#pragma once

#include <windows.h>

class CUL2DDrawLock {
  public:
    CUL2DDrawLock();
    ~CUL2DDrawLock();
    CUL2DDrawLock(const CUL2DDrawLock&) = delete;
    CUL2DDrawLock& operator=(const CUL2DDrawLock&) = delete;

    void Lock();
    void Unlock();
    // Takes the lock unless `stop` is signalled first (or already is):
    // true with the lock held, false without it.
    bool LockUnlessSignalled(HANDLE stop);

  private:
    HANDLE m_hMutex;
};

// Holds a draw lock for one scope.
class CUL2DDrawLockScope {
  public:
    explicit CUL2DDrawLockScope(CUL2DDrawLock& lock) : m_lock(lock) { m_lock.Lock(); }
    ~CUL2DDrawLockScope() { m_lock.Unlock(); }
    CUL2DDrawLockScope(const CUL2DDrawLockScope&) = delete;
    CUL2DDrawLockScope& operator=(const CUL2DDrawLockScope&) = delete;

  private:
    CUL2DDrawLock& m_lock;
};
