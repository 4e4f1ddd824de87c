// CMediaCtrlDlg: opening and closing sources, play, pause, stop, seek and
// the position reports.
#include "avplay/media_ctrl_dlg.h"

#include "ce/debug.h"

#include "dialog_messages.h"
#include "engine_commands.h"
#include "file_paths.h"
#include "position_poll.h"
#include "source_type.h"
#include "video_window_host.h"

#include <climits>
#include <cwchar>

using namespace avplay;

namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int kFastStepSeconds = 10;
// A tick this close to the one wanted is left as it is.
constexpr int kPositionTickSlackMs = 20;

int SecondsToMilliseconds(long long seconds) {
    const long long ms = seconds * kMillisecondsPerSecond;
    if (ms > INT_MAX)
        return INT_MAX;
    if (ms < INT_MIN)
        return INT_MIN;
    return static_cast<int>(ms);
}

} // namespace

bool CMediaCtrlDlg::Play(const wchar_t* path) {
    // Paths that do not fit the media path field are as absent as on the
    // unit, whose file system refuses them.
    if (path == nullptr || wcslen(path) >= kMediaPathUnits || !PathExists(path)) {
        NKDbgPrintfW(L"\n%s does not exist", path != nullptr ? path : L"");
        return false;
    }
    wchar_t reply[kOpenReplyUnits];
    int replySizeAndFlag = kOpenReplyUnits;
    const HRESULT hr = OpenSource(0, path, GetSourceType(path), reply, &replySizeAndFlag);
    // Every failure counts, not only E_FAIL: a play that the owner believes
    // started would never report its end.
    if (hr == 1 || FAILED(hr))
        return false;
    wcscpy_s(m_szMediaPath, path);
    return true;
}

HRESULT CMediaCtrlDlg::OpenSource(int device, const wchar_t* path, int sourceType, wchar_t* reply,
                                  int* replySizeAndFlag) {
    ICiplManager* manager = m_curSession.pManager;
    if (manager == nullptr)
        return E_FAIL;
    m_szRecordPath[0] = 0;
    // The open arms the position timer anew whatever happens, so the close
    // before it leaves the timer alone.
    m_bReopening = TRUE;
    CloseSource();
    m_bReopening = FALSE;

    if (m_curSession.pVideoWindow == nullptr && m_pVideoWindows != nullptr) {
        RECT area = {};
        m_pVideoWindows->GetRect(&area);
        AttachVideoWindow(area);
    }
    HWND videoWindow =
        m_curSession.pVideoWindow != nullptr ? m_curSession.pVideoWindow->GetHwnd() : nullptr;
    EngineSetVideoWindow(manager, nullptr, videoWindow);

    HRESULT hr;
    if (path != nullptr && path[0] != 0) {
        const int capacity = replySizeAndFlag != nullptr ? *replySizeAndFlag : 0;
        int32_t flag = 0;
        hr = EngineOpen(manager, nullptr, OpenKindFor(sourceType), path, reply,
                        reply != nullptr ? capacity : 0, &flag);
        if (replySizeAndFlag != nullptr)
            *replySizeAndFlag = flag;
        if (SUCCEEDED(hr) && flag != 0)
            return 1;
        if (SUCCEEDED(hr)) {
            int current = device;
            hr = EngineGetInt(manager, nullptr, L"cdevice", &current);
            if (SUCCEEDED(hr))
                device = current;
        }
    } else {
        wchar_t number[16];
        swprintf_s(number, L"%d", device);
        hr = EngineOpen(manager, nullptr, L"device", number, nullptr, 0, nullptr);
    }
    if (SUCCEEDED(hr)) {
        m_curSession.nDevice = device;
        hr = RefreshDeviceList();
    }
    if (SUCCEEDED(hr)) {
        wchar_t folder[kMediaPathUnits];
        if (HostProgramFolder(folder, kMediaPathUnits) &&
            SUCCEEDED(EngineSetText(manager, nullptr, L"syscachepath", folder)))
            wcscpy_s(m_szCachePath, folder);
    }
    ArmPositionTimer();
    return hr;
}

HRESULT CMediaCtrlDlg::RefreshDeviceList() {
    ClearDeviceList();
    ICiplManager* manager = m_curSession.pManager;
    wchar_t description[kDeviceReplyUnits];
    if (m_curSession.nDevice == -1) {
        int count = 0;
        if (FAILED(EngineGetInt(manager, nullptr, L"ndevice", &count)))
            return E_FAIL;
        for (int i = 0; i < count; ++i)
            EngineShow(manager, nullptr, L"device", i, description, kDeviceReplyUnits, nullptr);
        return E_FAIL;
    }
    EngineShow(manager, nullptr, L"device", m_curSession.nDevice, description, kDeviceReplyUnits,
               nullptr);
    return S_OK;
}

HRESULT CMediaCtrlDlg::CloseEngineSource() {
    if (!m_bReopening)
        KillPositionTimer();
    const HRESULT hr = EngineClose(m_curSession.pManager, nullptr, nullptr, nullptr);
    if (FAILED(hr)) {
        // The source stays, and so do its position reports.
        if (!m_bReopening)
            ArmPositionTimer();
        return hr;
    }
    m_curSession.bSourceOpen = FALSE;
    return S_OK;
}

HRESULT CMediaCtrlDlg::CloseSource() {
    if (HasEngine()) {
        const HRESULT hr = CloseEngineSource();
        if (FAILED(hr))
            return hr;
    }
    m_curSession.nDevice = -1;
    m_curSession.nSelectedService = -1;
    SetCurrentService(-1, FALSE);
    UpdatePosition(0, 0, 0, TRUE);
    SetServiceCount(0, FALSE);
    DetachVideoWindow();
    DeleteCachedPictures();
    return S_OK;
}

bool CMediaCtrlDlg::HasPlayableService() const {
    return m_curSession.nCurrentService >= 0 &&
           m_curSession.nCurrentService < m_curSession.nServiceCount;
}

void CMediaCtrlDlg::SelectCurrentService() {
    if (m_curSession.nSelectedService == m_curSession.nCurrentService)
        return;
    ICiplManager* manager = m_curSession.pManager;
    EngineStop(manager, nullptr, nullptr);
    EngineSelect(manager, nullptr, L"service", m_curSession.nCurrentService);
    m_curSession.nSelectedService = m_curSession.nCurrentService;
}

bool CMediaCtrlDlg::Play() {
    if (!HasPlayableService())
        return false;
    SelectCurrentService();
    ICiplManager* manager = m_curSession.pManager;
    const HRESULT played = EnginePlay(manager, nullptr);
    int duration = 0;
    int position = 0;
    if (SUCCEEDED(EngineGetInt(manager, nullptr, L"duration", &duration)) &&
        SUCCEEDED(EngineGetInt(manager, nullptr, L"position", &position))) {
        UpdatePosition(position / kMillisecondsPerSecond, 0, duration / kMillisecondsPerSecond,
                       TRUE);
        AlignPositionTimer(position);
    }
    if (FAILED(played))
        return false;
    PostMessageW(m_hWndParent, CIPL_MPL_PlayStartedNotify, 0, 0);
    return true;
}

bool CMediaCtrlDlg::Pause() {
    if (!HasPlayableService())
        return false;
    SelectCurrentService();
    const HRESULT hr = EnginePause(m_curSession.pManager, nullptr);
    return HasEngine() && SUCCEEDED(hr);
}

void CMediaCtrlDlg::Resume() {
    if (HasEngine())
        EngineResume(m_curSession.pManager, nullptr);
}

void CMediaCtrlDlg::Stop() {
    if (HasEngine()) {
        m_szRecordPath[0] = 0;
        EngineStop(m_curSession.pManager, nullptr, nullptr);
    }
    m_curSession.nRecordState = 0;
}

long CMediaCtrlDlg::StopCloseSource() {
    if (!HasEngine())
        return 0;
    return CloseEngineSource();
}

void CMediaCtrlDlg::SeekFile(long seconds) {
    if (!HasEngine())
        return;
    const int target = SecondsToMilliseconds(seconds);
    if (SUCCEEDED(EngineSetInt(m_curSession.pManager, nullptr, L"position", target))) {
        UpdatePosition(static_cast<int>(seconds), 0, m_curSession.nDuration, FALSE);
        AlignPositionTimer(target);
    }
}

void CMediaCtrlDlg::PollPositionAndDuration(int* positionMs, int* durationMs) {
    *positionMs = 0;
    *durationMs = 0;
    ICiplManager* manager = m_curSession.pManager;
    EngineGetInt(manager, nullptr, L"position", positionMs);
    EngineGetInt(manager, nullptr, L"duration", durationMs);
}

void CMediaCtrlDlg::FastForward() {
    if (!HasEngine())
        return;
    int positionMs, durationMs;
    PollPositionAndDuration(&positionMs, &durationMs);
    const int position = positionMs / kMillisecondsPerSecond;
    const int duration = durationMs / kMillisecondsPerSecond;
    int target = position + kFastStepSeconds;
    if (target > duration)
        target = duration;
    EngineSetInt(m_curSession.pManager, nullptr, L"position", SecondsToMilliseconds(target));
}

void CMediaCtrlDlg::FastBackward() {
    if (!HasEngine())
        return;
    int position = 0;
    EngineGetInt(m_curSession.pManager, nullptr, L"position", &position);
    int target = position / kMillisecondsPerSecond - kFastStepSeconds;
    if (target < 0)
        target = 0;
    EngineSetInt(m_curSession.pManager, nullptr, L"position", SecondsToMilliseconds(target));
}

void CMediaCtrlDlg::OnTimer(UINT_PTR id) {
    if (id != kPositionTimerId)
        return;
    int positionMs = 0;
    int durationMs = 0;
    if (HasEngine())
        PollPositionAndDuration(&positionMs, &durationMs);
    UpdatePosition(positionMs / kMillisecondsPerSecond, 0, durationMs / kMillisecondsPerSecond,
                   FALSE);
    AlignPositionTimer(positionMs);
}

void CMediaCtrlDlg::ArmPositionTimer() {
    if (m_hWnd == nullptr)
        return;
    m_bPositionTimerArmed = SetTimer(m_hWnd, kPositionTimerId, kPositionTimerMs, nullptr) != 0;
    m_dwNextPositionTick = GetTickCount() + kPositionTimerMs;
}

void CMediaCtrlDlg::AlignPositionTimer(int positionMs) {
    // Each tick lands just after the engine's clock passes its next whole
    // second, so every second reaches the owner once, however the timer's
    // start and the engine's clock lie to each other.
    if (m_hWnd == nullptr || !m_bPositionTimerArmed)
        return;
    const UINT delay = PositionPollDelayMs(positionMs);
    const DWORD due = GetTickCount() + delay;
    // Already due then (a service reported twice): no new timer.
    const int off = static_cast<int>(due - m_dwNextPositionTick);
    if (off > -kPositionTickSlackMs && off < kPositionTickSlackMs)
        return;
    SetTimer(m_hWnd, kPositionTimerId, delay, nullptr);
    m_dwNextPositionTick = due;
}

void CMediaCtrlDlg::KillPositionTimer() {
    if (m_hWnd != nullptr)
        KillTimer(m_hWnd, kPositionTimerId);
    m_bPositionTimerArmed = FALSE;
}

HRESULT CMediaCtrlDlg::RestoreService() {
    wchar_t folder[kMediaPathUnits];
    if (!HostProgramFolder(folder, kMediaPathUnits))
        return E_FAIL;
    return EngineRestoreService(m_curSession.pManager, nullptr, folder);
}
