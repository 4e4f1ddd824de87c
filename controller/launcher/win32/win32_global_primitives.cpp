#include "win32_global_primitives.h"

#include "launcher/delete_tree.h"
#include "launcher/launch_table.h"

#include "board_tables.h"

#include "ce/debug.h"
#include "ce/process_start.h"
#include "common/fixed_messages.h"
#include "common/io_control.h"

#include <cstdio>
#include <cwchar>

namespace launcher {
namespace {

// The launcher's windows are the cache's, in the same order.
PeerWindow ToPeer(WindowId id) {
    static_assert(static_cast<int>(WindowId::Main) == static_cast<int>(PeerWindow::kMain));
    static_assert(static_cast<int>(WindowId::Dmb) == static_cast<int>(PeerWindow::kDmb));
    static_assert(static_cast<int>(WindowId::Controller) ==
                  static_cast<int>(PeerWindow::kController));
    static_assert(static_cast<int>(WindowId::Navi) == static_cast<int>(PeerWindow::kQarvi));
    static_assert(static_cast<int>(WindowId::Upgrade) == static_cast<int>(PeerWindow::kUpgrade));
    static_assert(kWindowIdCount == kPeerWindowCount);
    return static_cast<PeerWindow>(id);
}

constexpr UINT kKeepPlace = SWP_NOSIZE | SWP_NOMOVE;
constexpr DWORD kBringToFrontPauseMs = 300;

} // namespace

HWND Win32GlobalPrimitives::Cached(WindowId id) const {
    return m_cache.window(ToPeer(id));
}

bool Win32GlobalPrimitives::IsCached(WindowId id) {
    return Cached(id) != nullptr;
}

bool Win32GlobalPrimitives::Lookup(WindowId id) {
    return m_cache.findWindow(ToPeer(id)) != nullptr;
}

void Win32GlobalPrimitives::LookupAll() {
    m_cache.findWindows();
}

void Win32GlobalPrimitives::Forget(WindowId id) {
    m_cache.forgetWindow(ToPeer(id));
}

bool Win32GlobalPrimitives::WindowExists(const wchar_t* title) {
    return FindWindowW(nullptr, title) != nullptr;
}

void Win32GlobalPrimitives::Place(WindowId id, HWND after, UINT flags) {
    HWND hwnd = Cached(id);
    if (hwnd && !SetWindowPos(hwnd, after, 0, 0, 0, 0, kKeepPlace | flags))
        NKDbgPrintfW(L"\nSetWindowPos %hs failed: %lu\n", ShortNameOf(id), GetLastError());
}

void Win32GlobalPrimitives::Show(WindowId id) {
    if (HWND hwnd = Cached(id))
        ShowWindow(hwnd, SW_SHOW);
}

void Win32GlobalPrimitives::Hide(WindowId id) {
    HWND hwnd = Cached(id);
    if (!hwnd)
        return;
    ShowWindow(hwnd, SW_HIDE);
    Place(id, HWND_BOTTOM, SWP_HIDEWINDOW);
}

void Win32GlobalPrimitives::BringToFront(WindowId id) {
    HWND hwnd = Cached(id);
    if (!hwnd)
        return;
    Place(id, HWND_TOP, SWP_SHOWWINDOW);
    ::Sleep(kBringToFrontPauseMs);
    SetFocus(id);
}

void Win32GlobalPrimitives::MakeTopmost(WindowId id) {
    if (!Cached(id))
        return;
    Place(id, HWND_TOPMOST, SWP_SHOWWINDOW);
    ::Sleep(kBringToFrontPauseMs);
}

void Win32GlobalPrimitives::SetForeground(WindowId id) {
    if (HWND hwnd = Cached(id))
        SetForegroundWindow(hwnd);
}

void Win32GlobalPrimitives::SetFocus(WindowId id) {
    // Win32 gives the focus only to a window of the calling thread (CE to
    // any), so for the other programs' windows this does nothing.
    if (HWND hwnd = Cached(id))
        ::SetFocus(hwnd);
}

void Win32GlobalPrimitives::RaiseKeepOwner(WindowId id) {
    Place(id, HWND_TOP, SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
}

void Win32GlobalPrimitives::LowerKeepOwner(WindowId id) {
    Place(id, HWND_BOTTOM, SWP_HIDEWINDOW | SWP_NOOWNERZORDER);
}

void Win32GlobalPrimitives::PlaceBehind(WindowId id, WindowId above) {
    Place(id, Cached(above), SWP_SHOWWINDOW);
}

void Win32GlobalPrimitives::Post(WindowId id, uint32_t wParam, int32_t lParam) {
    m_cache.post(ToPeer(id), wParam, lParam);
}

void Win32GlobalPrimitives::Send(WindowId id, uint32_t wParam, int32_t lParam) {
    m_cache.send(ToPeer(id), wParam, lParam);
}

void Win32GlobalPrimitives::SendRecord(WindowId id, uint32_t code) {
    m_cache.copy(ToPeer(id), code, &m_record, sizeof m_record);
}

void Win32GlobalPrimitives::SendNaviCommand(uint32_t command, std::optional<int32_t> value) {
    if (value) {
        const int32_t payload = *value;
        m_cache.navigationCommand(command, &payload, sizeof payload);
    } else {
        m_cache.navigationCommand(command);
    }
}

void Win32GlobalPrimitives::SendDmbClose() {
    // To the DMB window there is now, cached or not.
    m_cache.findWindow(PeerWindow::kDmb);
    m_cache.closeDmb();
}

void Win32GlobalPrimitives::SendToSelf(uint32_t wParam, int32_t lParam) {
    m_cache.sendToSelf(wParam, lParam);
}

void Win32GlobalPrimitives::PostClose(WindowId id) {
    if (HWND hwnd = Cached(id))
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void Win32GlobalPrimitives::PostCloseTo(const wchar_t* title) {
    if (HWND hwnd = FindWindowW(nullptr, title))
        PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void Win32GlobalPrimitives::SendCloseTo(const wchar_t* title) {
    if (HWND hwnd = FindWindowW(nullptr, title))
        SendMessageTimeoutW(hwnd, WM_CLOSE, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, nullptr);
}

void Win32GlobalPrimitives::SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) {
    if (HWND hwnd = FindWindowW(nullptr, title))
        SendMessageTimeoutW(hwnd, ipc::trip::TRIP_WINDOW_CONTROL, wParam, lParam, SMTO_ABORTIFHUNG,
                            kSendTimeoutMs, nullptr);
}

bool Win32GlobalPrimitives::Launch(const wchar_t* image, const wchar_t* arguments,
                                   const wchar_t* windowTitle) {
    ce::StartOptions options;
    if (windowTitle) {
        options.readyTimeoutMs = kWindowReadyLimitMs;
        options.readyWindowTitle = windowTitle;
    }
    ce::StartedProgram started = ce::StartProgram(image, arguments, options);
    if (!started) {
        NKDbgPrintfW(L"\nCreateProcess %ls failed: %lu\n", image, GetLastError());
        return false;
    }
    JoinProgramJob(started.info.hProcess, image);
    CloseHandle(started.info.hThread);
    CloseHandle(started.info.hProcess);
    return true;
}

void Win32GlobalPrimitives::JoinProgramJob(HANDLE process, const wchar_t* image) {
    // The factory program is started to go on after the controller ends.
    if (wcscmp(image, program::kFactory.image) == 0)
        return;
    if (!m_programJob) {
        m_programJob = CreateJobObjectW(nullptr, nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!m_programJob ||
            !SetInformationJobObject(m_programJob, JobObjectExtendedLimitInformation, &limits,
                                     sizeof limits)) {
            NKDbgPrintfW(L"\nThe programs' job cannot be made: %lu\n", GetLastError());
            return;
        }
    }
    if (!AssignProcessToJobObject(m_programJob, process))
        NKDbgPrintfW(L"\n%ls cannot join the programs' job: %lu\n", image, GetLastError());
}

bool Win32GlobalPrimitives::EndProcessOf(const wchar_t* title, uint32_t exitCode) {
    HWND hwnd = FindWindowW(nullptr, title);
    DWORD processId = 0;
    if (!hwnd || !GetWindowThreadProcessId(hwnd, &processId) || processId == 0)
        return false;
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
    if (!process) {
        NKDbgPrintfW(L"\nOpenProcess of %ls failed: %lu\n", title, GetLastError());
        return false;
    }
    const bool ended = TerminateProcess(process, exitCode) != 0;
    if (!ended)
        NKDbgPrintfW(L"\nTerminateProcess of %ls failed: %lu\n", title, GetLastError());
    CloseHandle(process);
    return ended;
}

void Win32GlobalPrimitives::Sleep(uint32_t ms) {
    ::Sleep(ms);
}

void Win32GlobalPrimitives::SetFrameTimer(uint32_t id, uint32_t ms) {
    HWND frame = Cached(WindowId::Controller);
    if (!frame || SetTimer(frame, id, ms, nullptr) == 0)
        NKDbgPrintfW(L"\nSetTimer %u failed: %lu\n", id, GetLastError());
}

void Win32GlobalPrimitives::KillFrameTimer(uint32_t id) {
    // Killing a timer that is not running fails, and that is fine.
    if (HWND frame = Cached(WindowId::Controller))
        KillTimer(frame, id);
}

void Win32GlobalPrimitives::SetTelmo(uint8_t on) {
    ::SetTelmo(on);
}

void Win32GlobalPrimitives::SetTelmoAudioSource(bool on) {
    const auto path = on ? controller::AudioPath::kTelmoOn : controller::AudioPath::kTelmoOff;
    ::SetAudioSource(
        controller::AudioSourceFor(path, m_record.bFmtOn != 0, m_record.bFmtSoundMode));
}

void Win32GlobalPrimitives::SetLcdPower(bool on) {
    ::SetLCDPower(on);
}

int Win32GlobalPrimitives::RearCamStatus() {
    return ::GetRearCamStatus();
}

void Win32GlobalPrimitives::FillColourKey() {
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    const RECT left = {0, 0, 400, 480};
    if (HBRUSH key = CreateSolidBrush(RGB(248, 0, 248))) {
        FillRect(screen, &left, key);
        DeleteObject(key);
    }
    ReleaseDC(nullptr, screen);
}

bool Win32GlobalPrimitives::FileExists(const wchar_t* path) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(path, &found);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    FindClose(find);
    return true;
}

FileRead Win32GlobalPrimitives::ReadFile(const wchar_t* path, size_t maxBytes) {
    FileRead read;
    if (!FileExists(path))
        return read;
    FILE* file = _wfopen(path, L"rb");
    if (!file) {
        read.status = FileRead::Status::Unopenable;
        return read;
    }
    read.status = FileRead::Status::Ok;
    read.bytes.resize(maxBytes);
    read.bytes.resize(fread(read.bytes.data(), 1, maxBytes, file));
    fclose(file);
    return read;
}

bool Win32GlobalPrimitives::CopyFileOver(const wchar_t* from, const wchar_t* to) {
    return CopyFileW(from, to, FALSE) != 0;
}

bool Win32GlobalPrimitives::ProbeWritable(const wchar_t* path) {
    FILE* probe = _wfopen(path, L"wb");
    if (!probe)
        return false;
    fclose(probe);
    DeleteFileW(path);
    return true;
}

bool Win32GlobalPrimitives::DeleteTree(const std::wstring& path) {
    return launcher::DeleteTree(path);
}

void Win32GlobalPrimitives::Log(const std::wstring& line) {
    NKDbgPrintfW(L"%ls", line.c_str());
}

} // namespace launcher
