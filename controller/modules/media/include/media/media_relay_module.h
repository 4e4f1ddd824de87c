// What the music and the movie module share: each relays every notice of
// the media library on its own channel (so a program that is not the one
// playing hears them too), plays the files its program sends, seeks only
// while something is loaded, and keeps its program's volume.
#pragma once

#include "media/media_peers.h"
#include "media/media_player.h"
#include "media/relay_rules.h"

#include "controller_hooks.h"
#include "controller_module.h"

#include "common/settings_record.h"
#include "launcher/global.h"

#include <cstdint>
#include <functional>
#include <string>

namespace controller {

struct MediaRelayContext {
    ipc::SettingsRecord& record;
    MediaPlayer& player;
    MediaPeers& peers;
    // applyMediaVolume: the navigation link's volume policy.
    const ControllerHooks& hooks;
    // The launcher; none while it is not part of the program.
    std::function<launcher::Global*()> global;
    UINT guiToController;
};

class MediaRelayModule : public ControllerModule {
  public:
    void Handle(UINT message, WPARAM wParam, LPARAM lParam) final;

    // The last play request of this module's program failed: its position
    // relay is off until a play succeeds.
    bool PlayFailed() const { return m_playFailed; }

  protected:
    MediaRelayModule(const RelayChannel& channel, MediaRelayContext context);

    // "GUI_TO_CONTROLLER_MSG" in plain form, and WM_COPYDATA on that channel.
    virtual void OnCode(WPARAM code, LPARAM argument) = 0;
    virtual void OnCopyData(uint32_t code, const void* data, uint32_t size) = 0;

    // The path of a play request; a malformed one is answered as a failed
    // play and gives false.
    bool TakePath(const void* data, uint32_t size, std::wstring& path);
    // Plays the file; a failure stops the player and tells the program.
    void PlayFile(const std::wstring& path);
    // Stops the player unless it is stopped, and tells the program.
    void StopPlayback();
    // Seconds to seek to, ignored while the player is stopped.
    void Seek(uint32_t code, const void* data, uint32_t size);
    // The program's volume level into its record field, then the volume
    // policy; not written to the settings file.
    void SetVolume(uint32_t code, const void* data, uint32_t size, int32_t& field);
    // The main menu back in front, as the current screen (without the
    // launcher only the record changes).
    void ReturnToMainMenu(launcher::Global* global);

    void Post(uint32_t code);
    int State() { return m_player.GetPlayState(); }
    // The launcher, or none (logged).
    launcher::Global* Global() const;

    const RelayChannel& m_channel;
    ipc::SettingsRecord& m_record;
    MediaPlayer& m_player;
    MediaPeers& m_peers;

  private:
    void RelayNotice(UINT notice, WPARAM wParam, LPARAM lParam);
    void FailPlay();

    const ControllerHooks& m_hooks;
    std::function<launcher::Global*()> m_global;
    UINT m_guiToController;
    bool m_playFailed = false;
};

} // namespace controller
