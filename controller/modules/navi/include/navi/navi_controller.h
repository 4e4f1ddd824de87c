// `NaviController`: the controller's link with the navigation program from
// elsewhere (window "QARVI"). It follows the navigation's broadcast
// "KVL_MSG_BROADCAST" (voice guidance, main-menu call, volume, resize, the
// navigation in front and gone), asks it for voice guidance, and owns the
// media volume while voice guidance speaks, which the media relay applies
// through it.
#pragma once

#include "board/board_control.h"
#include "frame/controller_module.h"
#include "launcher/global.h"
#include "services/frame.h"
#include "services/media_player.h"
#include "services/media_volume.h"
#include "services/messages.h"
#include "services/record_store.h"
#include "services/voice_guide.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>

namespace controller {

// What the navigation link acts on beside the launcher.
struct NaviServices {
    Windows& windows;
    Messages& messages;
    Frame& frame;
    BoardControl& board;
    RecordStore& store;
    // The one media object, whose volume the link sets.
    MediaPlayer& media;
};

class NaviController : public ControllerModule,
                       public MediaVolumePolicy,
                       public VoiceGuideRequests {
  public:
    // How long the quick bar is given to close on a second main-menu call.
    static constexpr uint32_t kSwiftbarCloseWaitMs = 500;

    NaviController(ipc::SettingsRecord& record, launcher::Global& global,
                   const NaviServices& services)
        : m_record(record), m_global(global), m_services(services) {}

    // The id of "KVL_MSG_BROADCAST"; no other message is looked at.
    void SetBroadcastMessage(UINT id) { m_broadcast = id; }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Whether a broadcast code is one the controller acts on.
    static bool Handles(uint32_t code);

    // The media volume by who plays: 0 while voice guidance speaks over
    // media that does not keep its volume, else the running players' and
    // the AV input's own volumes.
    void ApplyMediaVolume() override;
    // Voice guidance on request (1) or off (0), when a navigation is there.
    void RequestVoiceGuide(int32_t flag) override;
    // The system volume from the navigation's volume step 1-5.
    void SetVolumeStep(int32_t step);

  private:
    struct Entry;
    static const Entry kTable[];

    void StartVoiceGuide(int32_t);
    void EndVoiceGuide(int32_t);
    void NotifyActive(int32_t);
    void DmbCheck(int32_t);
    void MainMenuCall(int32_t);
    void SetVolume(int32_t step);
    void Resize(int32_t lParam);
    void NavShown(int32_t);
    void NavFront(int32_t);
    void NotifyDestroy(int32_t);

    // Puts a cached window on top, shown, without moving or sizing it.
    void ShowOnTop(PeerWindow id);

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    NaviServices m_services;
    UINT m_broadcast = 0;
};

} // namespace controller
