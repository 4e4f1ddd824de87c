#include "program_test_support.h"

#include "ce/process_start.h"
#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include <cstdio>

namespace launcher_test {

bool WaitFor(const std::function<bool()>& condition, DWORD limitMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (condition())
            return true;
        if (GetTickCount() - start >= limitMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

HWND WaitForWindow(const wchar_t* title, DWORD limitMs) {
    HWND found = nullptr;
    WaitFor([&] { return (found = FindWindowW(nullptr, title)) != nullptr; }, limitMs);
    return found;
}

bool WaitUntilGone(const wchar_t* title, DWORD limitMs) {
    return WaitFor([&] { return FindWindowW(nullptr, title) == nullptr; }, limitMs);
}

namespace {

std::wstring LogPath(const std::wstring& imageName) {
    return L"\\TEMP\\" + imageName + L".log";
}

} // namespace

std::vector<std::string> LogLines(const std::wstring& imageName) {
    std::vector<std::string> lines;
    FILE* file = _wfopen(LogPath(imageName).c_str(), L"rb");
    if (!file)
        return lines;
    std::string text;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    fclose(file);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void ClearLog(const std::wstring& imageName) {
    DeleteFileW(LogPath(imageName).c_str());
}

bool LogHas(const std::wstring& imageName, const std::string& line) {
    for (const std::string& logged : LogLines(imageName)) {
        if (logged == line)
            return true;
    }
    return false;
}

bool WaitForLogLine(const std::wstring& imageName, const std::string& line, DWORD limitMs) {
    return WaitFor([&] { return LogHas(imageName, line); }, limitMs);
}

StartedProcess::StartedProcess(const wchar_t* image, const wchar_t* arguments) {
    ce::StartedProgram started = ce::StartProgram(image, arguments);
    if (!started)
        return;
    CloseHandle(started.info.hThread);
    m_process = started.info.hProcess;
}

StartedProcess::~StartedProcess() {
    if (!m_process)
        return;
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process, 1);
        WaitForSingleObject(m_process, 5000);
    }
    CloseHandle(m_process);
}

bool StartedProcess::WaitForExit(DWORD limitMs) {
    if (!m_process)
        return false;
    return WaitFor([&] { return WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; }, limitMs);
}

void EndUnitPrograms() {
    namespace title = ipc::title;
    const wchar_t* const titles[] = {
        title::CONTROLLER,    title::MAINSCREEN,   title::MUSIC,        title::MOVIE,
        title::PHOTO,         title::DMB,          title::TELMO,        title::SWIFTBAR,
        title::POPUP,         title::TPEGSHELL,    title::REVGUIDE,     title::SETTING,
        title::SCREENSAVER,   title::UPGRADE,      title::TPEG_DECODER, title::NAVIGATION,
        title::TRIP_PRESENCE, title::TRIP_CONTROL, L"FACTORY",          L"QarviFakeLogo",
    };
    for (const wchar_t* windowTitle : titles) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            HWND hwnd = FindWindowW(nullptr, windowTitle);
            DWORD processId = 0;
            if (!hwnd || !GetWindowThreadProcessId(hwnd, &processId) ||
                processId == GetCurrentProcessId())
                break;
            if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId)) {
                TerminateProcess(process, 1);
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
        }
    }
}

std::wstring TestProgramFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    return folder;
}

COLORREF BitmapFilePixel(const std::wstring& path, int x, int y) {
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                     LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (bitmap == nullptr)
        return CLR_INVALID;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const COLORREF colour = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return colour;
}

COLORREF ScreenPixel(POINT at) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

StubCopy::StubCopy(std::wstring path) : m_path(std::move(path)) {
    if (GetFileAttributesW(m_path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return;
    const std::wstring stub = TestProgramFolder() + L"GuiStub.exe";
    m_placed = CopyFileW(stub.c_str(), m_path.c_str(), TRUE) != 0;
}

StubCopy::~StubCopy() {
    if (!m_placed)
        return;
    // The copy may still be running for a moment after its window closed.
    WaitFor([&] { return DeleteFileW(m_path.c_str()) != 0; }, 5000);
}

PeerWindow::PeerWindow(const wchar_t* title) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"HeadUnitTestPeerWindow";
    RegisterClassW(&windowClass); // fails harmlessly when already registered
    m_hwnd = CreateWindowExW(0, windowClass.lpszClassName, title, WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, windowClass.hInstance, this);
}

PeerWindow::~PeerWindow() {
    if (m_hwnd)
        DestroyWindow(m_hwnd);
}

bool PeerWindow::Got(UINT message, WPARAM wParam) const {
    for (const Message& received : m_received) {
        if (received.message == message && received.wParam == wParam)
            return true;
    }
    return false;
}

bool PeerWindow::WaitFor(UINT message, WPARAM wParam, DWORD limitMs) const {
    return launcher_test::WaitFor([&] { return Got(message, wParam); }, limitMs);
}

LRESULT CALLBACK PeerWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<PeerWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Registered messages and the fixed numbers of the unit's protocol.
    if (self && (message >= 0xC000 || (message >= WM_USER && message < 0x8000)))
        self->m_received.push_back({message, wParam, lParam});
    if (message == WM_COPYDATA)
        return TRUE;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace launcher_test
