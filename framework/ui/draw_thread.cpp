#include "ui/draw_thread.h"

#include "ui/draw_lock.h"

#include <ce/debug.h>
#include <ce/thread_priority.h>

#include <utility>

namespace {

// A frame holds the lock for a few milliseconds at most; a thread that has
// not ended by then is stuck elsewhere and is left alone.
constexpr DWORD kJoinTimeoutMs = 5000;

} // namespace

CUL2DDrawThread::~CUL2DDrawThread() {
    Stop();
    if (m_hStop)
        CloseHandle(m_hStop);
}

bool CUL2DDrawThread::Start(CUL2DDrawLock* lock, std::function<void()> body) {
    Stop();
    if (m_pThread)
        return false; // a thread that did not end is still using this object
    if (!m_hStop) {
        m_hStop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!m_hStop) {
            NKDbgPrintfW(L"CUL2DDrawThread: CreateEventW failed (%lu)\r\n", GetLastError());
            return false;
        }
    }
    if (!ResetEvent(m_hStop))
        return false;
    m_pLock = lock;
    m_body = std::move(body);

    m_bRunning = true;
    CWinThread* thread = AfxBeginThread(&CUL2DDrawThread::ThreadMain, this, THREAD_PRIORITY_NORMAL,
                                        0, CREATE_SUSPENDED);
    if (!thread) {
        m_bRunning = false;
        return false;
    }
    // Kept until joined: the object must outlive the thread.
    thread->m_bAutoDelete = FALSE;
    m_pThread = thread;
    if (!ce::SetThreadPriority(thread->m_hThread, ce::kPriorityNormal))
        NKDbgPrintfW(L"CUL2DDrawThread: SetThreadPriority failed (%lu)\r\n", GetLastError());
    if (thread->ResumeThread() == static_cast<DWORD>(-1)) {
        NKDbgPrintfW(L"CUL2DDrawThread: ResumeThread failed (%lu)\r\n", GetLastError());
        // A thread that never ran holds nothing; end it before it starts.
        TerminateThread(thread->m_hThread, 1);
        Join();
        m_bRunning = false;
        return false;
    }
    return true;
}

void CUL2DDrawThread::Stop() {
    if (!m_pThread)
        return;
    SetEvent(m_hStop);
    Join();
}

void CUL2DDrawThread::Join() {
    if (!m_pThread)
        return;
    if (WaitForSingleObject(m_pThread->m_hThread, kJoinTimeoutMs) != WAIT_OBJECT_0) {
        NKDbgPrintfW(L"CUL2DDrawThread: the drawing thread did not end\r\n");
        return;
    }
    delete m_pThread;
    m_pThread = nullptr;
    m_bRunning = false;
}

UINT AFX_CDECL CUL2DDrawThread::ThreadMain(LPVOID self) {
    CUL2DDrawThread* thread = static_cast<CUL2DDrawThread*>(self);
    thread->m_body();
    thread->m_bRunning = false;
    return 1;
}

bool CUL2DDrawThread::BeginFrame() {
    if (m_pLock)
        return m_pLock->LockUnlessSignalled(m_hStop);
    return WaitForSingleObject(m_hStop, 0) != WAIT_OBJECT_0;
}

void CUL2DDrawThread::EndFrame() {
    if (m_pLock)
        m_pLock->Unlock();
}

bool CUL2DDrawThread::Pause(DWORD milliseconds) {
    return WaitForSingleObject(m_hStop, milliseconds) == WAIT_TIMEOUT;
}
