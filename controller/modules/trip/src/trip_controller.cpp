#include "trip/trip_controller.h"

#include "services/debug_log.h"

#include "common/fixed_messages.h"

namespace trip {

namespace {

namespace tk = ipc::trip;
using controller::DebugLog;
using controller::PeerWindow;

} // namespace

void TRIPController::Handle(UINT message, WPARAM wParam, LPARAM) {
    if (m_record.bTripOn == 0)
        return;
    switch (message) {
    case tk::WM_START_TRIP_WINDOW:
        DebugLog("\n\nWM_START_TRIP_WINDOW\n\n");
        return;
    case tk::WM_HIDE_TRIP_WINDOW:
        DebugLog("\n\nWM_HIDE_TRIP_WINDOW\n\n");
        return;
    case tk::WM_END_TRIP_WINDOW:
        DebugLog("\n\nWM_END_TRIP_WINDOW\n\n");
        DebugLog("WM_END_TRIP_WINDOW. \r\n");
        return;
    case tk::WM_RVK_KEY_PRESSED:
        DebugLog("[TRIP - %s] wParam - %d \r\n", "TRIPController::WindowProc",
                 static_cast<int>(wParam));
        OnRVKKey(static_cast<uint32_t>(wParam));
        return;
    case tk::WM_TAILLIGHT_STATUS:
        DebugLog("WM_TAILLIGHT_STATUS. \r\n");
        return;
    default:
        return;
    }
}

void TRIPController::OnRVKKey(uint32_t key) {
    DebugLog("[TRIP - %s] wParam - %d \r\n", "TRIPController::OnRVKKey", static_cast<int>(key));
    TripContext context;
    context.tripOn = m_record.bTripOn != 0;
    context.dmbKnown = m_global.IsRunning(PeerWindow::kDmb);
    context.playerKnown =
        m_global.IsRunning(PeerWindow::kMusic) || m_global.IsRunning(PeerWindow::kMovie);
    const TripAction action = TripKeyAction(key, context);
    if (action.line)
        DebugLog("%s", action.line);
    switch (action.kind) {
    case TripActionKind::kNone:
        return;
    case TripActionKind::kRemoteKey:
        if (m_services.remoteKey)
            m_services.remoteKey(action.value);
        return;
    case TripActionKind::kDmbKey:
        m_services.messages.PostRemoteKey(PeerWindow::kDmb, action.value);
        return;
    case TripActionKind::kLcdPower:
        m_services.board.SetLcdPower(action.value != 0);
        return;
    case TripActionKind::kMute:
        if (m_services.mute)
            m_services.mute(action.value != 0);
        return;
    case TripActionKind::kNaviCommand:
        // Nothing goes when the navigation is not there.
        if (m_services.windows.Lookup(PeerWindow::kNavi))
            m_services.messages.SendNaviCommand(action.value, std::nullopt);
        return;
    }
}

} // namespace trip
