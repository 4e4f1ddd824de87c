// `RearCamController`: the controller's module for the rear camera. The
// board's driver sends WM_REAR_CAM when the camera picture comes on
// (wParam 1) or goes off (0), because the camera was plugged in (lParam 1)
// or the reverse gear moved (2). The module keeps the record's camera flag
// by which the movie module holds play requests back, hides and shows the
// trip program's window, sets full brightness while reversing, starts and
// closes the parking guide lines, and replays the held movie request when
// the camera picture goes.
#pragma once

#include "board/board_control.h"
#include "frame/controller_module.h"
#include "services/frame.h"
#include "services/held_movie_request.h"
#include "services/messages.h"
#include "services/processes.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>
#include <functional>

namespace controller {

struct RearCamServices {
    Windows& windows;
    Messages& messages;
    Processes& processes;
    BoardControl& board;
    Frame& frame;
    // The movie module's held request.
    const HeldMovieRequest& heldMovie;
    // The settings module's brightness for the time of day.
    std::function<void()> applyBrightnessRule;
};

class RearCamController : public ControllerModule {
  public:
    // The backlight while reversing.
    static constexpr int kReverseBrightness = 10;
    // How long a closing parking-lines window is waited for before the
    // next one starts.
    static constexpr uint32_t kClosingWaitMs = 1000;
    static constexpr uint32_t kClosingPollMs = 50;

    RearCamController(ipc::SettingsRecord& record, const RearCamServices& services)
        : m_record(record), m_services(services) {}

    // The id of "GUI_TO_CONTROLLER_MSG".
    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The camera picture is up; the brightness timer leaves the backlight
    // alone meanwhile.
    bool CameraOn() const { return m_cameraOn; }

  private:
    void CameraUp(LPARAM cause);
    void CameraGone(LPARAM cause);
    void StartParkingLines();
    void TellTrip(int32_t show);
    void ReplayHeldMovieRequest();

    ipc::SettingsRecord& m_record;
    RearCamServices m_services;
    UINT m_guiToController = 0;
    bool m_cameraOn = false;
};

} // namespace controller
