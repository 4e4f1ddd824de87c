#include "rear_cam/rear_cam_controller.h"

#include "launcher/launch_table.h"
#include "services/debug_log.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/window_titles.h"

namespace controller {

namespace {

namespace fixed = ipc::fixed_message;
namespace trip = ipc::trip;

} // namespace

void RearCamController::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == fixed::WM_REAR_CAM) {
        DebugLog("\n\nCONTROLLER receive WM_REAR_CAM");
        if (wParam == fixed::kRearCamOn)
            CameraUp(lParam);
        else if (wParam == fixed::kRearCamOff)
            CameraGone(lParam);
        return;
    }
    if (m_guiToController != 0 && message == m_guiToController &&
        wParam == ipc::gui_to_controller::GUI_CHANGE_TO_REVGUIDE)
        m_services.board.ChangeToParkingLine();
}

void RearCamController::CameraUp(LPARAM cause) {
    m_cameraOn = true;
    if (cause == fixed::kRearCamInserted) {
        m_record.bRearCamOn = 1;
        DebugLog("\n Inserted RearCam\n\n");
        TellTrip(trip::kOff); // hidden under the camera picture
    }
    if (cause == fixed::kRearCamReverse) {
        m_services.board.SetBrightness(kReverseBrightness);
        if (m_record.bRevguideOn)
            StartParkingLines();
    }
}

void RearCamController::CameraGone(LPARAM cause) {
    m_cameraOn = false;
    TellTrip(trip::kOn);
    m_services.messages.PostCloseTo(ipc::title::REVGUIDE);
    // The picture is gone whatever took it: a camera mark kept after the
    // camera was unplugged would hold every movie request from then on.
    m_record.bRearCamOn = 0;
    if (m_record.bMoviePlayPending) {
        ReplayHeldMovieRequest();
        m_record.bMoviePlayPending = 0;
    }
    if (cause == fixed::kRearCamReverse)
        m_services.applyBrightnessRule();
}

// One window of guide lines: a shown one stays, and one that is closing
// after the last reverse is let go first.
void RearCamController::StartParkingLines() {
    Windows& windows = m_services.windows;
    if (windows.WindowShown(ipc::title::REVGUIDE)) {
        DebugLog("\n\nCONTROLLER___the parking lines are up already\n");
        return;
    }
    for (uint32_t waited = 0; windows.WindowExists(ipc::title::REVGUIDE) && waited < kClosingWaitMs;
         waited += kClosingPollMs)
        m_services.frame.Sleep(kClosingPollMs);
    const launcher::ProgramImage& revguide = launcher::program::kRevguide;
    m_services.processes.Launch(revguide.image, revguide.arguments);
}

void RearCamController::TellTrip(int32_t show) {
    if (m_record.bTripOn && m_services.windows.WindowExists(ipc::title::TRIP_PRESENCE))
        m_services.messages.SendTripControl(ipc::title::TRIP_PRESENCE, trip::kControlRearCamera,
                                            show);
}

// As if the movie program sent it again.
void RearCamController::ReplayHeldMovieRequest() {
    const HeldMovieRequest& held = m_services.heldMovie;
    switch (held.PendingCode()) {
    case static_cast<int32_t>(ipc::movie_transport::MOVIE_GUI_PLAY_PAUSE):
        m_services.frame.SendToSelf(
            ipc::gui_to_controller::MOVIE_GUI_TRANSPORT,
            static_cast<int32_t>(ipc::movie_transport::MOVIE_GUI_PLAY_PAUSE));
        return;
    case static_cast<int32_t>(ipc::copydata_to_controller::MOVIE_GUI_PLAY_FILE): {
        const std::wstring& path = held.PendingPath();
        m_services.frame.CopyToSelf(ipc::copydata_to_controller::MOVIE_GUI_PLAY_FILE, path.data(),
                                    static_cast<uint32_t>(path.size() * sizeof(wchar_t)));
        return;
    }
    default:
        return;
    }
}

} // namespace controller
