#include "ui/button_fade.h"

#include "ui/draw_lock.h"

#include <ce/debug.h>
#include <ce/thread_priority.h>

namespace {

// A frame holds the lock for well under a millisecond; a thread that has
// not ended by then is stuck elsewhere and is left alone.
constexpr DWORD kJoinTimeoutMs = 5000;

} // namespace

CUL2DButtonFade::~CUL2DButtonFade() {
    Stop(false);
    Join();
    if (m_hStop)
        CloseHandle(m_hStop);
}

bool CUL2DButtonFade::Start(CWnd* host, CUL2DDrawLock* lock, CDC* surface, int x, int y, int w,
                            int h, int frames, int delay) {
    Stop(false);
    Join();
    if (!host || !surface)
        return false;
    if (!m_hStop) {
        m_hStop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!m_hStop) {
            NKDbgPrintfW(L"CUL2DButtonFade: CreateEventW failed (%lu)\r\n", GetLastError());
            return false;
        }
    }
    if (!ResetEvent(m_hStop))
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

    m_bRunning = true;
    CWinThread* thread = AfxBeginThread(&CUL2DButtonFade::ThreadMain, this, THREAD_PRIORITY_NORMAL,
                                        0, CREATE_SUSPENDED);
    if (!thread) {
        m_bRunning = false;
        return false;
    }
    // Kept until joined: the object must outlive the thread.
    thread->m_bAutoDelete = FALSE;
    m_pThread = thread;
    if (!ce::SetThreadPriority(thread->m_hThread, ce::kPriorityNormal))
        NKDbgPrintfW(L"CUL2DButtonFade: SetThreadPriority failed (%lu)\r\n", GetLastError());
    if (thread->ResumeThread() == static_cast<DWORD>(-1)) {
        NKDbgPrintfW(L"CUL2DButtonFade: ResumeThread failed (%lu)\r\n", GetLastError());
        // A thread that never ran cannot be joined; end it before it starts.
        TerminateThread(thread->m_hThread, 1);
        Join();
        return false;
    }
    return true;
}

void CUL2DButtonFade::Stop(bool finalFrame) {
    if (!m_bRunning)
        return;
    SetEvent(m_hStop);
    Join();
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

void CUL2DButtonFade::Join() {
    if (!m_pThread)
        return;
    if (WaitForSingleObject(m_pThread->m_hThread, kJoinTimeoutMs) != WAIT_OBJECT_0) {
        NKDbgPrintfW(L"CUL2DButtonFade: the fade thread did not end\r\n");
        return;
    }
    delete m_pThread;
    m_pThread = nullptr;
    m_bRunning = false;
}

UINT AFX_CDECL CUL2DButtonFade::ThreadMain(LPVOID self) {
    static_cast<CUL2DButtonFade*>(self)->Run();
    return 1;
}

void CUL2DButtonFade::Run() {
    HWND host = m_pHost->GetSafeHwnd();
    HDC screen = host ? ::GetDC(host) : nullptr;
    if (screen) {
        CrossFade(screen, m_x, m_y, m_width, m_height, m_pSurface->GetSafeHdc(), 0, 0, m_nFrames,
                  m_nDelay, this);
        ::ReleaseDC(host, screen);
    }
    m_bRunning = false;
}

bool CUL2DButtonFade::BeginFrame() {
    if (m_pLock)
        return m_pLock->LockUnlessSignalled(m_hStop);
    return WaitForSingleObject(m_hStop, 0) != WAIT_OBJECT_0;
}

void CUL2DButtonFade::EndFrame() {
    if (m_pLock)
        m_pLock->Unlock();
}

bool CUL2DButtonFade::Pause(DWORD milliseconds) {
    return WaitForSingleObject(m_hStop, milliseconds) == WAIT_TIMEOUT;
}
