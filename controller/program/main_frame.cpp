#include "main_frame.h"

#include "controller_objects.h"
#include "services/debug_log.h"
#include "dmb/dmb_front.h"
#include "config/startup_settings.h"

#include "sound/wave_sound.h"

#include "common/message_codes.h"
#include "common/window_titles.h"
#include "services/frame_timers.h"

#include "ce/ready_probe.h"

using controller::DebugLog;
using controller::PeerWindow;

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

// The registered id of "DEVICE_BROADCAST", read by the message map when a
// message arrives; set by the start-up before the frame exists.
static UINT s_msgDeviceBroadcast = 0;
// A starter's question whether the controller's loop runs, answered once
// the start-up in OnCreate is done.
static const UINT s_msgReadyProbe = ce::ReadyProbeMessage();

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
ON_WM_CREATE()
ON_WM_SETFOCUS()
ON_WM_TIMER()
ON_REGISTERED_MESSAGE(s_msgDeviceBroadcast, OnDeviceBroadcast)
ON_REGISTERED_MESSAGE(s_msgReadyProbe, OnReadyProbe)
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
    // The screen-switch table serves every code of the switch step,
    // switches and the others.
    m_dispatch.SetSwitchStep([this](WPARAM code, LPARAM argument) {
        m_objects.switchTable.Run(static_cast<uint32_t>(code), static_cast<int32_t>(argument));
    });
    // A factory program left from a factory-mode run is removed; the path is
    // relative to the root, as on the unit.
    DeleteFileW(L"ResidentFlash\\System\\Factory_OK.exe");
}

CMainFrame::~CMainFrame() {
    m_objects.media.Destroy();
    // The watch thread is asked to stop and waited for, never terminated.
    m_objects.storageWatch.Stop();
    m_objects.frame.Attach(nullptr);
    m_objects.mainFrame = nullptr;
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

    c.mainFrame = this;
    SetWindowText(ipc::title::CONTROLLER);
    // The controller's own window by its handle: another window may carry
    // the same title.
    c.frame.Attach(m_hWnd);

    // The media control object, whose events come to this frame.
    c.media.Launch(m_hWnd);

    c.storageWatch.Start();

    c.global.RunHubdeck();
    c.global.RunSetting();

    c.settings.nCurrentScreen = ipc::kScreenMainMenu;
    c.board.BootingDone();

    controller::LoadAndApplyOnCreate(c.configStore, c.board, c.storage, c.clock.LocalHour());
    c.messages.CopyToAll(ipc::copydata_to_gui::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, &c.settings,
                         sizeof c.settings);

    c.global.RunTpegDecoderAndTraviq();

    if (SetTimer(controller::TID_BRIGHTNESS, controller::kBrightnessPeriodMs, nullptr) == 0 ||
        SetTimer(controller::TID_SCREENSAVER, controller::kScreenSaverPeriodMs, nullptr) == 0)
        DebugLog("\n\nCONTROLLER___SetTimer failed: %lu\n", GetLastError());

    c.boardModules.gps.StartGpsApi();
    if (c.settings.bSpeedVolume == 1)
        c.boardModules.speedVolume.Start();
    if (c.settings.bTripOn == 1)
        c.global.StartTrip();
    return 0;
}

void CMainFrame::OnSetFocus(CWnd*) {}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    ControllerObjects& c = m_objects;
    switch (nIDEvent) {
    case controller::TID_BRIGHTNESS:
        // Reversing keeps the full brightness the camera set.
        if (!c.rearCam.CameraOn())
            c.setting.ApplyBrightnessRule();
        return;
    case controller::TID_SCREENSAVER:
        OnScreenSaverTimer();
        return;
    case controller::TID_REVGUIDE_CLOSE:
        KillTimer(nIDEvent);
        c.messages.PostCloseTo(ipc::title::REVGUIDE);
        return;
    case controller::TID_REMOTE_SEARCHING:
        KillTimer(nIDEvent);
        OnRemoteSearchingTimer();
        return;
    case controller::TID_TRAVIQ_RESTART:
        KillTimer(nIDEvent);
        c.global.RestartTraviq();
        Sleep(600);
        return;
    case controller::TID_DMB_FRONT:
        KillTimer(nIDEvent);
        OnDmbFrontTimer();
        return;
    case controller::TID_NAVI_START_GUARD:
        KillTimer(nIDEvent);
        c.global.NaviStartGuardEnded();
        return;
    default:
        // A remote key's delayed action fires once.
        if (controller::IsRemoteKeyTimer(nIDEvent) || nIDEvent == controller::TID_POPUP_ANSWER) {
            KillTimer(nIDEvent);
            c.remote.OnTimer(static_cast<uint32_t>(nIDEvent));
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
    if (c.settings.nCurrentScreen == ipc::kScreenMainMenu && c.settings.bScreenSaver == 1) {
        c.global.RunSaver();
        c.windows.Lookup(PeerWindow::kScreenSaver);
        c.global.BringToFront(PeerWindow::kScreenSaver);
    }
    KillTimer(controller::TID_SCREENSAVER);
}

void CMainFrame::OnRemoteSearchingTimer() {
    DebugLog("\nKill TID_REMOTE_SEARCHING");
    ControllerObjects& c = m_objects;
    if (c.global.IsRunning(PeerWindow::kNavi) &&
        (c.settings.nVoiceRequest == 1 || c.settings.nVoiceRequest == 2))
        c.navi.RequestVoiceGuide(c.settings.nVoiceRequest - 1);
    c.settings.nVoiceRequest = 0;
}

void CMainFrame::OnDmbFrontTimer() {
    if (controller::BringDmbToFront(m_objects.windows) == controller::DmbFrontResult::kGone)
        return;
    m_objects.global.NoteDmbFront();
    Sleep(1000);
}

LRESULT CMainFrame::OnDeviceBroadcast(WPARAM wParam, LPARAM lParam) {
    DebugLog("\nMESSAGE DEVICE: %d \r \n", static_cast<int>(wParam));
    if (wParam == kDeviceChangeCode)
        m_objects.storageWatch.OnDeviceBroadcast(wParam, lParam);
    return 0;
}

LRESULT CMainFrame::OnReadyProbe(WPARAM wParam, LPARAM lParam) {
    return ce::AnswerReadyProbe(wParam, lParam);
}
