#include "mfc/AfxFunctions.h"
#include "mfc/CWinApp.h"
#include "mfc/CWnd.h"

#include "Diagnostics.h"

#include <cwchar>
#include <set>
#include <string>

namespace {

struct RegisteredClasses {
    SRWLOCK lock = SRWLOCK_INIT;
    // Node-based, so the names handed out never move.
    std::set<std::wstring> names;
};

RegisteredClasses& Classes() {
    static RegisteredClasses classes;
    return classes;
}

} // namespace

LPCWSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    HINSTANCE hInstance = AfxGetInstanceHandle();
    wchar_t name[96];
    swprintf(name, sizeof(name) / sizeof(name[0]), L"HeadUnitWnd:%p:%x:%p:%p:%p",
             static_cast<void*>(hInstance), nClassStyle, static_cast<void*>(hCursor),
             static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));

    RegisteredClasses& classes = Classes();
    AcquireSRWLockExclusive(&classes.lock);
    auto it = classes.names.find(name);
    if (it == classes.names.end()) {
        WNDCLASSW wc = {};
        wc.style = nClassStyle;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = hInstance;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = name;
        if (RegisterClassW(&wc) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
            it = classes.names.insert(name).first;
        else
            afx::ReportFailure("RegisterClassW");
    }
    LPCWSTR result = it != classes.names.end() ? it->c_str() : nullptr;
    ReleaseSRWLockExclusive(&classes.lock);
    return result;
}

int AfxMessageBox(LPCWSTR lpszText, UINT nType, UINT) {
    CWinApp* app = AfxGetApp();
    CWnd* mainWnd = AfxGetMainWnd();
    HWND owner = (mainWnd && ::IsWindowVisible(mainWnd->m_hWnd)) ? mainWnd->m_hWnd : nullptr;
    return MessageBoxW(owner, lpszText ? lpszText : L"", app ? app->m_pszAppName : L"", nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}
