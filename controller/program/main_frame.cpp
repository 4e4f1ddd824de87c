#include "main_frame.h"

#include "controller_objects.h"
#include "controller_timers.h"
#include "debug_log.h"
#include "startup_settings.h"
#include "win32_dmb_front_windows.h"

#include "sound/wave_sound.h"

#include "common/message_codes.h"
#include "common/window_titles.h"

using controller::DebugLog;
using controller::RunHook;
namespace g2c = ipc::gui_to_controller;

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

// The registered id of "DEVICE_BROADCAST", read by the message map when a
// message arrives; set by the start-up before the frame exists.
static UINT s_msgDeviceBroadcast = 0;

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_TIMER()
ON_REGISTERED_MESSAGE(s_msgDeviceBroadcast, OnDeviceBroadcast)
END_MESSAGE_MAP()

namespace {

constexpr UINT kDeviceChangeCode = 9033;

} // namespace

CMainFrame::CMainFrame()
    : m_objects(Controller()),
      m_dispatch(m_objects.modules, [this](UINT message, WPARAM wParam, LPARAM lParam) {
          return CFrameWnd::WindowProc(message, wParam, lParam);
      }) {
    s_msgDeviceBroadcast = m_objects.msgDeviceBroadcast;
    m_dispatch.SetGuiToControllerMessage(m_objects.msgGuiToController);
    m_dispatch.SetClickSoundHandler([this](UINT message, WPARAM wParam, LPARAM lParam) {
        RouteWaveOutNotification(m_objects.clickSound, message, wParam, lParam);
    });
    m_dispatch.SetSwitchStep(
        [this](WPARAM code, LPARAM argument) { OnGuiToController(code, argument); });
    // A factory program left from a factory-mode run is removed; the path is
    // relative to the root, as on the unit.
    DeleteFileW(L"ResidentFlash\\System\\Factory_OK.exe");
}

CMainFrame::~CMainFrame() {
    if (m_objects.hooks.deleteMediaObject)
        m_objects.hooks.deleteMediaObject();
    // The watch thread is asked to stop and waited for, never terminated.
    if (m_objects.hooks.stopStorageWatch)
        m_objects.hooks.stopStorageWatch();
    m_objects.frame = nullptr;
    DebugLog("\n Controller CMainFrame::~CMainFrame() \n");
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_dispatch.Dispatch(message, wParam, lParam);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    ControllerObjects& c = m_objects;
    controller::ControllerHooks& hooks = c.hooks;

    c.frame = this;
    SetWindowText(ipc::title::CONTROLLER);
    RunHook(hooks.cacheController, "window cache", m_hWnd);

    // The media control object, whose events come to this frame.
    RunHook(hooks.launchMediaObject, "media object", m_hWnd);

    RunHook(hooks.startStorageWatch, "storage watch");

    if (c.global != nullptr) {
        c.global->RunHubdeck();
        c.global->RunSetting();
    } else {
        controller::LogMissingHook("launcher");
    }

    c.settings.nCurrentScreen = ipc::kScreenMainMenu;
    c.board.BootingDone();

    controller::LoadAndApplyOnCreate(c.configStore, c.board, c.storage, LocalHour());
    RunHook(hooks.sendRecordToAll, "window cache",
            ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);

    if (c.global != nullptr) {
        c.global->RunTpegDecoder();
        c.global->RunTraviq();
    }

    if (SetTimer(controller::TID_BRIGHTNESS, controller::kBrightnessPeriodMs, nullptr) == 0 ||
        SetTimer(controller::TID_SCREENSAVER, controller::kScreenSaverPeriodMs, nullptr) == 0)
        DebugLog("\n\nCONTROLLER___SetTimer failed: %lu\n", GetLastError());

    RunHook(hooks.openGps, "GPS");
    if (c.settings.bSpeedVolume == 1)
        RunHook(hooks.startSpeedVolume, "speed-dependent volume");
    if (c.settings.bTripOn == 1 && c.global != nullptr)
        c.global->StartTrip();
    return 0;
}

void CMainFrame::OnSetFocus(CWnd*) {}

void CMainFrame::OnGuiToController(WPARAM code, LPARAM argument) {
    // The screen-switch table serves every code, switches and the others.
    if (m_objects.hooks.screenSwitch) {
        m_objects.hooks.screenSwitch(code, argument);
        return;
    }
    // Without it the frame still serves the display panel, the screen-saver
    // restart and the delayed remote keys.
    switch (code) {
    case g2c::LCD_ON_OFF:
        DebugLog("\n\nCONTROLLER___receive LCD_ON_OFF");
        m_objects.board.SetLcdPower(false);
        break;
    case g2c::CHECKING_LCD_STATUS:
        DebugLog("\n\nCONTROLLER___receive CHECKING_LCD_STATUS");
        break;
    case g2c::GUI_SET_ON_SCREENSAVER:
        SetTimer(controller::TID_SCREENSAVER, controller::kScreenSaverPeriodMs, nullptr);
        break;
    case g2c::GUI_SET_OFF_SCREENSAVER:
        DebugLog("\n\nCONTROLLER___receive GUI_SET_OFF_SCREENSAVER");
        break;
    case g2c::GUI_LCD_ON:
        m_objects.board.SetLcdPower(true);
        break;
    case g2c::GUI_LCD_OFF:
        m_objects.board.SetLcdPower(false);
        break;
    case g2c::GUI_KEY_F7:
        SetTimer(controller::TID_REMOTE_KEY_F7, controller::kRemoteKeyDelayMs, nullptr);
        break;
    case g2c::GUI_KEY_F8:
        SetTimer(controller::TID_REMOTE_KEY_F8, controller::kRemoteKeyDelayMs, nullptr);
        break;
    default:
        controller::LogMissingHook("screen-switch table");
        break;
    }
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    ControllerObjects& c = m_objects;
    launcher::Global* global = c.global;
    switch (nIDEvent) {
    case controller::TID_BRIGHTNESS:
        controller::ApplyBrightnessRule(c.settings, c.board, LocalHour());
        return;
    case controller::TID_SCREENSAVER:
        OnScreenSaverTimer();
        return;
    case controller::TID_REVGUIDE_CLOSE:
        KillTimer(nIDEvent);
        if (HWND revguide = ::FindWindowW(nullptr, ipc::title::REVGUIDE))
            ::PostMessageW(revguide, WM_CLOSE, 0, 0);
        return;
    case controller::TID_REMOTE_SEARCHING:
        KillTimer(nIDEvent);
        OnRemoteSearchingTimer();
        return;
    case controller::TID_POPUP_ANSWER:
        KillTimer(nIDEvent);
        if (global != nullptr && global->IsRunning(launcher::WindowId::Popup))
            global->Ops().Post(launcher::WindowId::Popup,
                               ipc::controller_to_gui::CONTROLLER_2_POPUP_TIMEOUT, 0);
        return;
    case controller::TID_TRAVIQ_RESTART:
        KillTimer(nIDEvent);
        if (global != nullptr)
            global->RunTraviq();
        Sleep(600);
        return;
    case controller::TID_DMB_FRONT:
        KillTimer(nIDEvent);
        OnDmbFrontTimer();
        return;
    case controller::TID_NAVI_START_GUARD:
        KillTimer(nIDEvent);
        if (global != nullptr)
            global->m_bNaviStarting = 0;
        return;
    default:
        if (controller::IsRemoteKeyTimer(nIDEvent)) {
            KillTimer(nIDEvent);
            RunHook(c.hooks.remoteKeyAction, "remote keys", nIDEvent);
            return;
        }
        CFrameWnd::OnTimer(nIDEvent);
        return;
    }
}

// Fires once per arming: it is killed whatever happens.
void CMainFrame::OnScreenSaverTimer() {
    DebugLog("Screen Saver Timer");
    ControllerObjects& c = m_objects;
    if (c.settings.nCurrentScreen == ipc::kScreenMainMenu && c.settings.bScreenSaver == 1 &&
        c.global != nullptr) {
        c.global->RunSaver();
        c.global->Ops().Lookup(launcher::WindowId::ScreenSaver);
        c.global->BringToFront(launcher::WindowId::ScreenSaver);
    }
    KillTimer(controller::TID_SCREENSAVER);
}

void CMainFrame::OnRemoteSearchingTimer() {
    DebugLog("\nKill TID_REMOTE_SEARCHING");
    ControllerObjects& c = m_objects;
    const bool naviCached = c.global != nullptr && c.global->IsRunning(launcher::WindowId::Navi);
    if (naviCached && (c.settings.nVoiceRequest == 1 || c.settings.nVoiceRequest == 2))
        RunHook(c.hooks.sendVoiceRequest, "navigation link", c.settings.nVoiceRequest - 1);
    c.settings.nVoiceRequest = 0;
}

void CMainFrame::OnDmbFrontTimer() {
    Win32DmbFrontWindows windows;
    if (controller::BringDmbToFront(windows) == controller::DmbFrontResult::kGone)
        return;
    if (m_objects.global != nullptr)
        m_objects.global->m_bDmbFront = 1;
    Sleep(1000);
}

LRESULT CMainFrame::OnDeviceBroadcast(WPARAM wParam, LPARAM lParam) {
    DebugLog("\nMESSAGE DEVICE: %d \r \n", static_cast<int>(wParam));
    if (wParam == kDeviceChangeCode)
        RunHook(m_objects.hooks.storageChanged, "storage watch", wParam, lParam);
    return 0;
}
