// `MusicController`: serves the music program's requests on the one media
// object (transport by the play state, the file to play, seek, volume,
// equalizer, track information), its start and its close, and relays the
// media notices on the music channel (1).
#pragma once

#include "media/media_relay_module.h"

namespace controller {

class MusicController : public MediaRelayModule {
  public:
    explicit MusicController(MediaRelayContext context);

  protected:
    void OnCode(WPARAM code, LPARAM argument) override;
    void OnCopyData(uint32_t code, const void* data, uint32_t size) override;

  private:
    void OnTransport(LPARAM request);
    void PlayPause();
    void SendTrackInformation();
    void OnInit();
    void OnClose();
};

} // namespace controller
