// A thread of the program: the application's UI thread (CWinApp) or a
// worker started with AfxBeginThread.
#pragma once

#include "mfc/AfxFunctions.h"
#include "mfc/CCmdTarget.h"

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

  public:
    CWnd* m_pMainWnd = nullptr;
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    // The object deletes itself when its thread ends.
    BOOL m_bAutoDelete = TRUE;

    CWinThread() = default;
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    operator HANDLE() const { return m_hThread; }

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                      LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    int GetThreadPriority();
    BOOL SetThreadPriority(int nPriority);
    DWORD SuspendThread();
    DWORD ResumeThread();
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    virtual CWnd* GetMainWnd();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: until WM_QUIT, then ExitInstance's result.
    virtual int Run();
    // Offers the message to the windows it is for, innermost first.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called when the queue is empty; TRUE asks for more idle calls.
    virtual BOOL OnIdle(LONG lCount);
    virtual void Delete();

  protected:
    MSG m_msgCur = {};

  private:
    static unsigned __stdcall ThreadEntry(void* pThread);

    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
};
