// CMediaCtrlDlg: construction, destruction, sessions, stored state and the
// two factories.
#include "avplay/media_ctrl_dlg.h"

#include "avplay/cipl_manager.h"
#include "ce/module.h"
#include "dialog_messages.h"
#include "engine_commands.h"
#include "session_state.h"
#include "subtitle_texts.h"
#include "video_window_host.h"

#include <cwchar>

using namespace avplay;

namespace {

constexpr wchar_t kLibraryFileName[] = L"Avplay.dll";
constexpr wchar_t kDbChangedMessageName[] = L"CI_WM_EVENT_DB_CHANGED";

ICiplManager* CreateManager(HMODULE engine) {
    if (engine == nullptr)
        return nullptr;
    auto factory = reinterpret_cast<CoCreateCiplManagerFn>(
        reinterpret_cast<void*>(GetProcAddressW(engine, kCiplFactoryWideName)));
    if (factory == nullptr)
        return nullptr;
    void* manager = nullptr;
    const HRESULT hr = factory(CLSID_CiplManager, nullptr, 0, IID_ICiplManager, &manager);
    if (FAILED(hr))
        return nullptr;
    return static_cast<ICiplManager*>(manager);
}

} // namespace

CMediaCtrlDlg::CMediaCtrlDlg(int nTemplateId)
    : CDialogBase(nTemplateId), m_nPictureCount(0), m_ppPicturePaths(nullptr), m_hIcon(nullptr),
      m_nSessionCount(kMediaSessionCount), m_bQuitOnClose(FALSE), m_bPipLayout(TRUE),
      m_pSessions(nullptr), m_bFullScreen(FALSE), m_pVideoWindows(nullptr), m_hEngine(nullptr),
      m_wEscapeChar(0), m_bVideoEnabled(TRUE), m_uDbChangedMsg(0), m_hSchedulerModules(),
      m_pSchedulerObjects(), m_rcVideoArea(), m_pSubtitleTexts(nullptr),
      m_bPositionTimerArmed(FALSE), m_dwNextPositionTick(0), m_bReopening(FALSE),
      m_pSpareVideoWindow(nullptr) {
    ResetSession(m_curSession);
    m_szRecordPath[0] = 0;
    m_szMediaPath[0] = 0;
    m_szCachePath[0] = 0;

    m_hEngine = LoadLibraryW(kCiplEngineFileName);
    ICiplManager* manager = CreateManager(m_hEngine);
    m_curSession.pManager = manager;
    if (m_hEngine != nullptr && manager != nullptr) {
        m_wEscapeChar = kCiplEscapeChar;
        EngineSetEventCallback(manager, this, &CMediaCtrlDlg::EngineEventCallback);
        manager->SetEscapeChar(0, kCiplEscapeChar);
    }

    m_hIcon = LoadIconW(GetModuleHandleW(kLibraryFileName), MAKEINTRESOURCEW(kIconResourceId));
    m_pSessions = new MediaSession[kMediaSessionCount];
    for (int i = 0; i < kMediaSessionCount; ++i)
        ResetSession(m_pSessions[i], i, manager);
    m_pSubtitleTexts = new SubtitleTexts();
    m_uDbChangedMsg = RegisterWindowMessageW(kDbChangedMessageName);
}

CMediaCtrlDlg::CMediaCtrlDlg() : CMediaCtrlDlg(kMediaDialogTemplateId) {}

CMediaCtrlDlg::~CMediaCtrlDlg() {
    // The dialog's teardown closes every source and engine session.
    if (HWND hwnd = DialogWindow())
        DestroyWindow(hwnd);
    // Sessions end while the engine still runs: after Shutdown the manager
    // takes no further call.
    EndEngineSession(m_curSession);
    for (int i = 0; i < kMediaSessionCount; ++i)
        EndEngineSession(m_pSessions[i]);
    ReleaseVideoWindows();
    delete[] m_pSessions;
    m_pSessions = nullptr;

    if (ICiplManager* manager = m_curSession.pManager) {
        manager->Shutdown(0, 0);
        manager->Shutdown(0, 0);
        manager->Release();
        m_curSession.pManager = nullptr;
    }
    for (HMODULE& module : m_hSchedulerModules) {
        if (module != nullptr)
            FreeLibrary(module);
        module = nullptr;
    }
    if (m_hEngine != nullptr) {
        FreeLibrary(m_hEngine);
        m_hEngine = nullptr;
    }
    delete[] m_ppPicturePaths;
    m_ppPicturePaths = nullptr;
    m_nPictureCount = 0;
    delete m_pSubtitleTexts;
    m_pSubtitleTexts = nullptr;
}

void CMediaCtrlDlg::EndEngineSession(MediaSession& session) {
    if (!session.bOpen)
        return;
    EngineCloseSession(m_curSession.pManager, session.szName);
    session.bOpen = FALSE;
}

HRESULT CMediaCtrlDlg::SwitchSession(int index) {
    ICiplManager* manager = m_curSession.pManager;
    if (index != m_curSession.nIndex && index >= 0 && index < kMediaSessionCount) {
        ReleaseCompanionObjects();
        const int current = m_curSession.nIndex;
        if (current >= 0 && current < kMediaSessionCount)
            m_pSessions[current] = m_curSession;
        m_curSession = m_pSessions[index];
        m_curSession.pManager = manager;
        ResetSession(m_pSessions[index], index, manager);
    }
    if (!m_curSession.bOpen) {
        if (SUCCEEDED(EngineOpenSession(manager, m_curSession.szName))) {
            m_curSession.bOpen = TRUE;
            EngineSelectSession(manager, m_curSession.szName);
        }
    } else {
        EngineSelectSession(manager, m_curSession.szName);
    }

    RefreshDeviceList();
    LayoutVideoRects();
    const MediaSession stored = m_curSession;
    SetServiceCount(stored.nServiceCount, TRUE);
    SetCurrentService(stored.nCurrentService, TRUE);
    UpdatePosition(stored.nPosition, stored.nPositionAux, stored.nDuration, TRUE);
    SetUOP(static_cast<int>(stored.dwUOP), TRUE);
    SetState(stored.state, TRUE);
    SetStreamTime(&stored.streamTime, TRUE);
    SetBattery(&stored.battery, TRUE);
    SetVolumeValue(stored.nVolume, TRUE);
    SetSignal(stored.nSignal, TRUE);
    return S_OK;
}

CIPL_STATE CMediaCtrlDlg::GetPlayState() {
    return m_curSession.state;
}

int CMediaCtrlDlg::SetCurrentService(int service, BOOL force) {
    return StoreCurrentService(m_curSession, service, force != FALSE);
}

int CMediaCtrlDlg::SetUOP(int uop, BOOL force) {
    return StoreUOP(m_curSession, static_cast<uint32_t>(uop), force != FALSE);
}

int CMediaCtrlDlg::SetState(CIPL_STATE state, BOOL force) {
    return StoreState(m_curSession, state, force != FALSE);
}

int CMediaCtrlDlg::SetStreamTime(const MediaStreamTime* time, BOOL force) {
    return StoreStreamTime(m_curSession, time, force != FALSE);
}

int CMediaCtrlDlg::SetVolumeValue(int volume, BOOL force) {
    return StoreVolume(m_curSession, volume, force != FALSE);
}

int CMediaCtrlDlg::SetBattery(const MediaBattery* battery, BOOL force) {
    return StoreBattery(m_curSession, battery, force != FALSE);
}

int CMediaCtrlDlg::SetServiceCount(int count, BOOL force) {
    return StoreServiceCount(m_curSession, count, force != FALSE);
}

int CMediaCtrlDlg::UpdatePosition(int position, int aux, int duration, BOOL force) {
    if (StorePosition(m_curSession, position, aux, duration, force != FALSE) != 0)
        return 1;
    SendMessageW(m_hWndParent, CIPL_MPL_PositionNotify, static_cast<WPARAM>(m_curSession.nPosition),
                 static_cast<LPARAM>(m_curSession.nDuration));
    return 0;
}

extern "C" HRESULT __stdcall CoCreateCiplMediaDialog(REFCLSID clsid, IUnknown* outer, DWORD context,
                                                     REFIID iid, void** out) {
    if (!IsEqualCLSID(clsid, CLSID_CiplMediaDialog))
        return E_FAIL;
    CMediaCtrlDlg* dialog = new (std::nothrow) CMediaCtrlDlg(kMediaDialogTemplateId);
    if (dialog == nullptr)
        return E_OUTOFMEMORY;
    const HRESULT hr = dialog->QueryInterface(iid, out);
    dialog->Release();
    return hr;
}

extern "C" int __stdcall LaunchMediaCtrlSimpleAPIDlg() {
    CMediaCtrlDlg* dialog = new (std::nothrow) CMediaCtrlDlg(kMediaDialogTemplateId);
    if (dialog == nullptr)
        return 0;
    const int result = static_cast<int>(dialog->DialogInterface()->Launch(nullptr));
    delete dialog;
    return result;
}
