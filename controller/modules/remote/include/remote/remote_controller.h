// `RemoteController`: the remote control's keys. The remote-control
// driver sends REMOTE_MESSAGE (1146) with the virtual-key code to the
// controller's frame; every key restarts the screen-saver timer, closes
// the screen saver and clicks. The volume, brightness, FM, media and
// layout keys act at once or on a short timer; the screen keys (main menu,
// navigation, DMB, music, movie, photo, back) start a one-shot timer on the
// frame and act when it fires, so a burst of one key collapses into one
// switch. The frame hands this module its key timers when they fire.
//
// The trip link maps its own buttons onto these keys (OnKey) and its mute
// buttons onto Mute.
#pragma once

#include "remote/remote_keys.h"

#include "setting/setting_controller.h"

#include "board/board_control.h"
#include "board/speed_volume.h"
#include "frame/controller_module.h"
#include "launcher/global.h"
#include "services/dmb_layout.h"
#include "services/frame.h"
#include "services/messages.h"
#include "services/record_store.h"
#include "services/voice_guide.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>
#include <functional>

namespace remote {

using controller::PeerWindow;

// What the remote keys act on beside the launcher and the settings module.
struct RemoteServices {
    controller::Windows& windows;
    controller::Messages& messages;
    controller::Frame& frame;
    controller::BoardControl& board;
    controller::RecordStore& store;
    controller::SpeedVolumeSwitch& speedVolume;
    // The navigation link's voice-guidance request and the DMB module's
    // layout.
    controller::VoiceGuideRequests& voiceGuide;
    controller::DmbLayoutControl& dmbLayout;
};

class RemoteController : public controller::ControllerModule {
  public:
    // The pause before the popup is brought to the front after its start.
    static constexpr uint32_t kPopupFrontWaitMs = 100;
    // The pause before the navigation comes to the front after its redraw.
    static constexpr uint32_t kNaviRedrawWaitMs = 500;

    RemoteController(ipc::SettingsRecord& record, launcher::Global& global,
                     setting::SettingController& setting, const RemoteServices& services)
        : m_record(record), m_global(global), m_setting(setting), m_services(services) {}

    // The key click, played for every key.
    void SetKeyClick(std::function<void()> click) { m_click = std::move(click); }

    // Acts on REMOTE_MESSAGE only; wParam is the key.
    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKey(uint32_t code);
    // A key timer of the frame fired (the frame has killed it); false for
    // a timer that is no key's.
    bool OnTimer(uint32_t id);

    // Mute on or off: the level 0 or the system volume, the
    // speed-dependent volume switched off, the record written and sent,
    // the navigation's voice volume.
    void Mute(bool on);

  private:
    void StartTimer(uint32_t id);
    void OnKeyAt(const RemoteKey& key);
    void NaviToFrontWithVoice(int32_t request);
    void FmTransmitterKey();
    void LayoutKey(bool keyA);

    // Timer actions.
    void VolumeStep(bool up);
    void MainMenu();
    void Music();
    void Movie();
    void Photo();
    void Dmb();
    void Navigation();
    void NavigationNotRunning();
    void Back();
    void PopupAnswer();

    // A screen key is dropped while the navigation or the DMB is still
    // starting, and while a popup is in front.
    bool Guarded();
    void PauseMusicIfKnown();
    void PauseMovieIfKnown();
    void CloseIfKnown(PeerWindow window);
    // The AV input switched off and closed, when it is known.
    void CloseTelmoIfKnown();
    void HideMainSettingNavi();
    void RefreshMainAndSetting();
    // The driving warning before the DMB or the video, in front.
    void ShowWarning(int32_t kind);
    void SendRecord(PeerWindow window, uint32_t code);
    void SendRecordToMediaPrograms();
    void TellNavigationVolume(int32_t level);

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    setting::SettingController& m_setting;
    RemoteServices m_services;
    std::function<void()> m_click;
};

} // namespace remote
