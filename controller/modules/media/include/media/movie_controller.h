// `MovieController`: serves the movie program's requests on the one media
// object (transport by the play state, the file to play, the video
// rectangle, seek, volume, subtitles), its start and its close, and relays
// the media notices on the movie channel (0) with the subtitle texts.
//
// While the rear camera picture is up, a play or play/pause request is
// held instead (a newer one replaces it) and marked in the record; the
// rear camera module replays it afterwards.
#pragma once

#include "media/media_relay_module.h"

#include "services/held_movie_request.h"

#include <cstdint>
#include <string>

namespace controller {

class MovieController : public MediaRelayModule, public HeldMovieRequest {
  public:
    explicit MovieController(MediaRelayContext context);

    // The held request: 174 with PendingPath(), 176, or 0 for none yet.
    int32_t PendingCode() const override { return m_pendingCode; }
    const std::wstring& PendingPath() const override { return m_pendingPath; }

  protected:
    void OnCode(WPARAM code, LPARAM argument) override;
    void OnCopyData(uint32_t code, const void* data, uint32_t size) override;

  private:
    void OnTransport(LPARAM request);
    void PlayPause();
    void PlayRequest(const void* data, uint32_t size);
    void SetVideoRect(uint32_t code, const void* data, uint32_t size);
    void OnInit();
    void OnClose();
    bool RearCameraUp() const { return m_record.bRearCamOn == 1; }

    std::wstring m_pendingPath;
    int32_t m_pendingCode = 0;
};

} // namespace controller
