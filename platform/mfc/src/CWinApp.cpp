#include "mfc/CWinApp.h"

#include "mfc/CWnd.h"
#include "mfc/CommandLineArguments.h"

#include "Diagnostics.h"
#include <threads/starting_threads.h>

#include <cstdio>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

CWinApp* g_pApp = nullptr;
HINSTANCE g_hResource = nullptr;

CString ProgramName() {
    wchar_t path[MAX_PATH] = {};
    if (!GetModuleFileNameW(nullptr, path, MAX_PATH)) {
        afx::ReportFailure("GetModuleFileNameW");
        return CString();
    }
    CString name(path);
    name = name.Mid(name.ReverseFind(L'\\') + 1);
    const int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Left(dot) : name;
}

} // namespace

CWinApp::CWinApp(LPCWSTR lpszAppName)
    : m_hInstance(GetModuleHandleW(nullptr)), m_lpCmdLine(const_cast<LPWSTR>(L"")),
      m_strAppName(lpszAppName ? CString(lpszAppName) : ProgramName()) {
    m_pszAppName = m_strAppName;
    m_nThreadID = GetCurrentThreadId();
    m_bAutoDelete = FALSE;
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitApplication() {
    return TRUE;
}
BOOL CWinApp::InitInstance() {
    return TRUE;
}
int CWinApp::ExitInstance() {
    return CWinThread::ExitInstance();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    const std::vector<std::wstring> args = afx::SplitCommandLineArguments(m_lpCmdLine);
    for (size_t i = 0; i < args.size(); ++i) {
        const wchar_t* param = args[i].c_str();
        const BOOL bFlag = param[0] == L'-' || param[0] == L'/';
        rCmdInfo.ParseParam(bFlag ? param + 1 : param, bFlag, i + 1 == args.size());
    }
}

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey) {
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return LoadIcon(MAKEINTRESOURCEW(nIDResource));
}

HICON CWinApp::LoadIcon(LPCWSTR lpszResourceName) const {
    return ::LoadIconW(AfxGetResourceHandle(), lpszResourceName);
}

HCURSOR CWinApp::LoadStandardCursor(LPCWSTR lpszCursorName) const {
    return ::LoadCursorW(nullptr, lpszCursorName);
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

CWnd* AfxGetMainWnd() {
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    return g_pApp ? g_pApp->m_hInstance : GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return g_hResource ? g_hResource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    g_hResource = hInstResource;
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
    CWinApp* app = AfxGetApp();
    if (!app) {
        fputs("mfc: the program has no application object\n", stderr);
        return -1;
    }
    app->m_hInstance = hInstance;
    app->m_hPrevInstance = hPrevInstance;
    app->m_lpCmdLine = lpCmdLine ? lpCmdLine : const_cast<LPWSTR>(L"");
    app->m_nCmdShow = nCmdShow;
    app->m_nThreadID = GetCurrentThreadId();
    if (!app->m_hThread &&
        !DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(),
                         &app->m_hThread, 0, FALSE, DUPLICATE_SAME_ACCESS))
        afx::ReportFailure("DuplicateHandle(UI thread)");
    int result;
    if (!app->InitApplication() || !app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        result = app->ExitInstance();
    } else {
        result = app->Run();
    }
    // The process ends when this returns.
    threads::AwaitStartingThreads(threads::kExitWaitMs);
    return result;
}
