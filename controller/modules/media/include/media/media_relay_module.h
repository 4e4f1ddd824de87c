// What the music and the movie module share: each relays every notice of
// the media library on its own channel (so a program that is not the one
// playing hears them too), plays the files its program sends, seeks only
// while something is loaded, and keeps its program's volume.
#pragma once

#include "media/relay_rules.h"

#include "frame/controller_module.h"

#include "common/settings_record.h"
#include "launcher/global.h"
#include "services/media_player.h"
#include "services/media_volume.h"
#include "services/messages.h"
#include "services/windows.h"

#include <cstdint>
#include <string>

namespace controller {

struct MediaRelayContext {
    ipc::SettingsRecord& record;
    MediaPlayer& player;
    Messages& messages;
    Windows& windows;
    // The navigation link's volume policy.
    MediaVolumePolicy& volume;
    launcher::Global& global;
};

class MediaRelayModule : public ControllerModule {
  public:
    // The id of "GUI_TO_CONTROLLER_MSG"; until it is set only the media
    // notices are looked at.
    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }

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
    void Post(uint32_t code);
    int State() { return m_player.GetPlayState(); }

    const RelayChannel& m_channel;
    ipc::SettingsRecord& m_record;
    MediaPlayer& m_player;
    Messages& m_messages;
    Windows& m_windows;
    launcher::Global& m_global;

  private:
    void RelayNotice(UINT notice, WPARAM wParam, LPARAM lParam);
    void FailPlay();

    MediaVolumePolicy& m_volume;
    UINT m_guiToController = 0;
    bool m_playFailed = false;
};

} // namespace controller
