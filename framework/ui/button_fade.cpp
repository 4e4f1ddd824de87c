#include "ui/button_fade.h"

#include "ui/cross_fade.h"
#include "ui/draw_lock.h"

bool CUL2DButtonFade::Start(CWnd* host, CUL2DDrawLock* lock, CDC* surface, int x, int y, int w,
                            int h, int frames, int delay) {
    m_thread.Stop();
    if (!host || !surface)
        return false;
    m_pHost = host;
    m_pLock = lock;
    m_pSurface = surface;
    m_x = x;
    m_y = y;
    m_width = w;
    m_height = h;
    m_nFrames = frames;
    m_nDelay = delay;
    return m_thread.Start(lock, [this] { Run(); });
}

void CUL2DButtonFade::Stop(bool finalFrame) {
    if (!m_thread.IsRunning())
        return;
    m_thread.Stop();
    if (finalFrame) {
        if (m_pLock)
            m_pLock->Lock();
        CClientDC screen(m_pHost);
        if (screen.GetSafeHdc())
            screen.BitBlt(m_x, m_y, m_width, m_height, m_pSurface, 0, 0, SRCCOPY);
        if (m_pLock)
            m_pLock->Unlock();
    }
}

void CUL2DButtonFade::Run() {
    HWND host = m_pHost->GetSafeHwnd();
    HDC screen = host ? ::GetDC(host) : nullptr;
    if (!screen)
        return;
    CrossFade(screen, m_x, m_y, m_width, m_height, m_pSurface->GetSafeHdc(), 0, 0, m_nFrames,
              m_nDelay, &m_thread);
    ::ReleaseDC(host, screen);
}
