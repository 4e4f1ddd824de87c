// The remote keys' common steps, the keys that act at once, and the
// volume, mute and popup timers.
#include "remote/remote_controller.h"

#include "services/debug_log.h"
#include "services/frame_timers.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"

namespace remote {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace copy = ipc::copydata_to_gui;
namespace nav = ipc::navigation_command;
using controller::DebugLog;

void RemoteController::Handle(UINT message, WPARAM wParam, LPARAM) {
    if (message == ipc::fixed_message::REMOTE_MESSAGE)
        OnKey(static_cast<uint32_t>(wParam));
}

void RemoteController::OnKey(uint32_t code) {
    // Every key, one of no use too, wakes the unit from the screen saver.
    m_global.RestartScreenSaverTimer();
    m_global.CloseSaver();
    if (m_click)
        m_click();
    if (const RemoteKey* key = FindRemoteKey(code))
        OnKeyAt(*key);
}

void RemoteController::StartTimer(uint32_t id) {
    if (const RemoteTimer* timer = FindRemoteTimer(id))
        m_services.frame.SetTimer(timer->id, timer->periodMs);
}

void RemoteController::OnKeyAt(const RemoteKey& key) {
    // The screen keys are dropped while the warning before the DMB is up.
    if (key.droppedByDmbWarning && m_global.DmbWarning())
        return;
    switch (key.action) {
    case KeyAction::kTimer:
        StartTimer(key.timer);
        return;
    case KeyAction::kPrintOnly:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        return;
    case KeyAction::kNaviVoiceOn:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        if (m_services.windows.Lookup(PeerWindow::kNavi) && m_record.bNavActive == 0)
            NaviToFrontWithVoice(1);
        return;
    case KeyAction::kNaviVoiceOff:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        if (m_services.windows.Lookup(PeerWindow::kNavi))
            NaviToFrontWithVoice(0);
        return;
    case KeyAction::kBrightnessDown:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        m_setting.StepBrightness(false);
        DebugLog("%s-%d", "RemoteController::WindowProc", 95);
        return;
    case KeyAction::kBrightnessUp:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        m_setting.StepBrightness(true);
        return;
    case KeyAction::kLayoutA:
    case KeyAction::kLayoutB:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        LayoutKey(key.action == KeyAction::kLayoutA);
        return;
    case KeyAction::kMediaKey:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        m_services.messages.SendToAll(key.mediaCode, 0);
        return;
    case KeyAction::kFmTransmitter:
        DebugLog("\n\nREMOTE_MESSAGE: %s", key.name);
        FmTransmitterKey();
        return;
    }
}

bool RemoteController::OnTimer(uint32_t id) {
    const RemoteTimer* timer = FindRemoteTimer(id);
    if (timer == nullptr)
        return false;
    switch (timer->action) {
    case TimerAction::kVolumeUp:
        VolumeStep(true);
        break;
    case TimerAction::kVolumeDown:
        VolumeStep(false);
        break;
    case TimerAction::kMuteToggle:
        Mute(m_record.bMute == 0);
        break;
    case TimerAction::kNavigation:
        Navigation();
        break;
    case TimerAction::kMainMenu:
        MainMenu();
        break;
    case TimerAction::kDmb:
        Dmb();
        break;
    case TimerAction::kMusic:
        Music();
        break;
    case TimerAction::kMovie:
        Movie();
        break;
    case TimerAction::kPhoto:
        Photo();
        break;
    case TimerAction::kBack:
        Back();
        break;
    case TimerAction::kPopupAnswer:
        PopupAnswer();
        break;
    }
    return true;
}

void RemoteController::NaviToFrontWithVoice(int32_t request) {
    m_global.NaviToFront();
    m_global.NaviShowHide();
    m_services.voiceGuide.RequestVoiceGuide(request);
}

void RemoteController::FmTransmitterKey() {
    m_services.frame.PostToSelf(g2c::SET_GUI_FMT_MODE, m_record.bFmtOn == 0 ? 1 : 0);
}

void RemoteController::LayoutKey(bool keyA) {
    if (m_record.nCurrentScreen == ipc::kScreenMovie) {
        m_services.windows.LookupAll();
        m_services.messages.Post(PeerWindow::kMovie, c2g::CONTROLLER_2_MOVIE_GUI_SCREEN_MODE, 0);
        return;
    }
    if (m_record.nCurrentScreen != ipc::kScreenDmb)
        return;
    m_services.windows.LookupAll();
    if (!m_global.IsRunning(PeerWindow::kDmb))
        return;
    const bool withNavigation = m_global.IsRunning(PeerWindow::kNavi);
    const auto step =
        LayoutAfterKey(keyA, withNavigation, m_record.nDmbLayout, m_record.nDmbFullToggle);
    if (!step)
        return;
    if (step->naviCommand == nav::NAV_DMB_OVER)
        m_global.NaviDmbOver();
    else if (step->naviCommand == nav::NAV_DMB_AWAY)
        m_global.NaviDmbAway();
    m_record.nDmbFullToggle = step->fullToggle;
    m_services.dmbLayout.SetLayout(step->layout);
    if (withNavigation)
        m_global.ShowWnd(PeerWindow::kNavi);
}

// The record and the volume.

void RemoteController::SendRecord(PeerWindow window, uint32_t code) {
    m_global.SendRecord(window, code);
}

void RemoteController::SendRecordToMediaPrograms() {
    m_services.messages.CopyToMediaPrograms(copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, &m_record,
                                            sizeof m_record);
}

void RemoteController::TellNavigationVolume(int32_t level) {
    if (m_global.IsRunning(PeerWindow::kNavi))
        m_global.SetNaviVolumeLevel(level);
}

void RemoteController::VolumeStep(bool up) {
    DebugLog("\n\nREMOTE_MESSAGE: %s", up ? "VK_RIGHT" : "VK_LEFT");
    m_record.bMute = 0;
    if (up)
        m_setting.VolumeUp();
    else
        m_setting.VolumeDown();
    TellNavigationVolume(m_record.nSystemVolume);
    if (m_services.windows.IsForeground(PeerWindow::kSetting))
        SendRecord(PeerWindow::kSetting, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    SendRecordToMediaPrograms();
}

void RemoteController::Mute(bool on) {
    m_record.bMute = on ? 1 : 0;
    const int32_t level = on ? 0 : m_record.nSystemVolume;
    m_services.speedVolume.Stop();
    m_services.store.Write();
    m_services.board.SetVolumeLevel(level);
    SendRecord(PeerWindow::kSetting, copy::CONTROLLER_SEND_TO_GUI_ALL_CONFIG);
    SendRecordToMediaPrograms();
    TellNavigationVolume(level);
}

void RemoteController::PopupAnswer() {
    // The popup answers with its default button.
    m_services.messages.Post(PeerWindow::kPopup, c2g::CONTROLLER_2_POPUP_TIMEOUT, 0);
}

} // namespace remote
