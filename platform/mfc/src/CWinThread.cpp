#include "mfc/CWinThread.h"

#include "mfc/CWinApp.h"
#include "mfc/CWnd.h"

#include "Diagnostics.h"
#include <threads/starting_threads.h>
#include "HandleMaps.h"

#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

// The CWinThread of a thread started by this layer.
thread_local CWinThread* t_pThread = nullptr;

} // namespace

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam) {}

CWinThread::~CWinThread() {
    if (m_hThread && !CloseHandle(m_hThread))
        afx::ReportFailure("CloseHandle(thread)");
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize,
                              LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    unsigned threadId = 0;
    // _beginthreadex, so that the C runtime is set up for the thread.
    const uintptr_t handle = _beginthreadex(lpSecurityAttrs, nStackSize, &CWinThread::ThreadEntry,
                                            this, dwCreateFlags, &threadId);
    if (!handle) {
        afx::ReportFailure("_beginthreadex");
        return FALSE;
    }
    m_hThread = reinterpret_cast<HANDLE>(handle);
    m_nThreadID = threadId;
    return TRUE;
}

unsigned __stdcall CWinThread::ThreadEntry(void* pThread) {
    auto* thread = static_cast<CWinThread*>(pThread);
    t_pThread = thread;
    UINT code;
    if (thread->m_pfnThreadProc)
        code = thread->m_pfnThreadProc(thread->m_pThreadParams);
    else
        code = thread->InitInstance() ? thread->Run() : thread->ExitInstance();
    afx::FreeTemporaryObjects();
    t_pThread = nullptr;
    thread->Delete();
    return code;
}

int CWinThread::GetThreadPriority() {
    return ::GetThreadPriority(m_hThread);
}
BOOL CWinThread::SetThreadPriority(int nPriority) {
    return ::SetThreadPriority(m_hThread, nPriority);
}
DWORD CWinThread::SuspendThread() {
    return ::SuspendThread(m_hThread);
}
DWORD CWinThread::ResumeThread() {
    return ::ResumeThread(m_hThread);
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
}

CWnd* CWinThread::GetMainWnd() {
    return m_pMainWnd;
}
BOOL CWinThread::InitInstance() {
    return FALSE;
}
int CWinThread::ExitInstance() {
    return static_cast<int>(m_msgCur.wParam);
}

int CWinThread::Run() {
    for (;;) {
        for (LONG idle = 0; !PeekMessageW(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE); ++idle) {
            if (!OnIdle(idle))
                break;
        }
        const BOOL got = GetMessageW(&m_msgCur, nullptr, 0, 0);
        if (got == 0)
            break;
        if (got == -1) {
            afx::ReportFailure("GetMessageW");
            continue;
        }
        if (!PreTranslateMessage(&m_msgCur)) {
            TranslateMessage(&m_msgCur);
            DispatchMessageW(&m_msgCur);
        }
    }
    return ExitInstance();
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount == 0)
        afx::FreeTemporaryObjects();
    return FALSE;
}

void CWinThread::Delete() {
    if (m_bAutoDelete)
        delete this;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority,
                           UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs) {
    if (!pfnThreadProc)
        return nullptr;
    auto* thread = new CWinThread(pfnThreadProc, pParam);
    if (!thread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs)) {
        delete thread;
        return nullptr;
    }
    if (!thread->SetThreadPriority(nPriority))
        afx::ReportFailure("SetThreadPriority");
    if (!(dwCreateFlags & CREATE_SUSPENDED) && thread->ResumeThread() == static_cast<DWORD>(-1))
        afx::ReportFailure("ResumeThread");
    return thread;
}

void AfxEndThread(UINT nExitCode, BOOL bDelete) {
    // Other threads would keep the process (and its mutexes) alive after
    // its UI thread had ended.
    CWinApp* app = AfxGetApp();
    if (app && app->m_nThreadID == GetCurrentThreadId()) {
        threads::AwaitStartingThreads(threads::kExitWaitMs);
        ExitProcess(nExitCode);
    }
    afx::FreeTemporaryObjects();
    if (CWinThread* thread = t_pThread) {
        t_pThread = nullptr;
        if (bDelete)
            thread->Delete();
        _endthreadex(nExitCode);
    }
    // A thread that this layer did not start.
    ExitThread(nExitCode);
}
