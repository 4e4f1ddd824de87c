#include "ui/frame_pacer.h"

#include "ui/draw_lock.h"

bool CUL2DLockedPacer::BeginFrame() {
    if (m_pLock)
        m_pLock->Lock();
    return true;
}

void CUL2DLockedPacer::EndFrame() {
    if (m_pLock)
        m_pLock->Unlock();
}

bool CUL2DLockedPacer::Pause(DWORD milliseconds) {
    Sleep(milliseconds);
    return true;
}
