// The one application object of a program. Its constructor makes it the
// application (AfxGetApp); the entry point wWinMain of this library then
// runs InitInstance and, when that succeeds, the message loop. When the
// loop ends the process ends, whatever other threads still run.
#pragma once

#include "mfc/CCommandLineInfo.h"
#include "mfc/CWinThread.h"

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

  public:
    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance = nullptr;
    // The arguments only, without the program's name, as on Windows CE.
    LPWSTR m_lpCmdLine;
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCWSTR m_pszAppName;
    LPCWSTR m_pszRegistryKey = nullptr;

    // lpszAppName nullptr: the program file's name without extension.
    explicit CWinApp(LPCWSTR lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitApplication();
    BOOL InitInstance() override;
    int ExitInstance() override;

    // Splits m_lpCmdLine into arguments and hands each to ParseParam.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // The programs keep nothing in the registry; the key is only noted.
    void SetRegistryKey(LPCWSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);

    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(LPCWSTR lpszResourceName) const;
    HCURSOR LoadStandardCursor(LPCWSTR lpszCursorName) const;

  private:
    CString m_strAppName;
    CString m_strRegistryKey;
};
