#include "media/movie_controller.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"

namespace controller {

namespace {

namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::movie_transport;
namespace copy_in = ipc::copydata_to_controller;
namespace copy_out = ipc::copydata_to_gui;

} // namespace

MovieController::MovieController(MediaRelayContext context)
    : MediaRelayModule(kMovieRelay, std::move(context)) {}

void MovieController::OnCode(WPARAM code, LPARAM argument) {
    switch (code) {
    case g2c::MOVIE_GUI_TRANSPORT:
        OnTransport(argument);
        return;
    case g2c::MOVIE_GUI_CLOSE:
        OnClose();
        return;
    case g2c::MOVIE_GUI_INIT:
        OnInit();
        return;
    default:
        return;
    }
}

void MovieController::OnTransport(LPARAM request) {
    switch (request) {
    case transport::MOVIE_GUI_PLAY_PAUSE:
        PlayPause();
        return;
    case transport::MOVIE_GUI_PAUSE:
        if (State() == kStateRunning) {
            m_player.Pause();
            Post(m_channel.paused);
        }
        return;
    case transport::MOVIE_GUI_STOP:
        StopPlayback();
        return;
    case transport::MOVIE_GUI_CLOSE_SOURCE:
        m_player.StopCloseSource();
        return;
    case transport::MOVIE_GUI_FAST_FORWARD:
        m_player.FastForward();
        return;
    case transport::MOVIE_GUI_FAST_BACKWARD:
        m_player.FastBackward();
        return;
    default:
        return;
    }
}

// The movie program hears the state it asked for whatever the call gave.
void MovieController::PlayPause() {
    if (RearCameraUp()) {
        m_pendingCode = static_cast<int32_t>(transport::MOVIE_GUI_PLAY_PAUSE);
        m_record.bMoviePlayPending = 1;
        return;
    }
    const int state = State();
    if (state == kStateRunning) {
        m_player.Pause();
        Post(m_channel.paused);
    } else if (state == kStateStopped || state == kStatePaused) {
        m_player.Play();
        Post(m_channel.playing);
    }
}

void MovieController::OnInit() {
    DebugLog("\n\nCONTROLLER___receive MOVIE_GUI_INIT");
    m_windows.Lookup(PeerWindow::kMovie);
    m_messages.Copy(PeerWindow::kMovie, copy_out::CONTROLLER_2_MOVIE_GUI_SETUP, &m_record,
                    sizeof(m_record));
}

void MovieController::OnClose() {
    DebugLog("\nController receive message MOVIE_GUI_CLOSE\n");
    m_global.ReturnToMainMenu();
    m_global.CloseMovie();
    m_record.bMoviePlayPending = 0;
}

void MovieController::OnCopyData(uint32_t code, const void* data, uint32_t size) {
    switch (code) {
    case copy_in::MOVIE_GUI_PLAY_FILE:
        PlayRequest(data, size);
        return;
    case copy_in::MOVIE_GUI_SET_VIDEO_RECT:
        SetVideoRect(code, data, size);
        return;
    case copy_in::MOVIE_GUI_SET_VOLUME:
        SetVolume(code, data, size, m_record.nMovieVolume);
        return;
    case copy_in::MOVIE_GUI_SEEK:
        Seek(code, data, size);
        return;
    case copy_in::MOVIE_GUI_SET_SUBTITLE: {
        ipc::FlagPayload flag;
        if (ipc::ReadFixed(code, data, size, flag))
            m_player.SetSubtitle(flag.value != 0);
        return;
    }
    default:
        return;
    }
}

void MovieController::PlayRequest(const void* data, uint32_t size) {
    std::wstring path;
    if (!TakePath(data, size, path))
        return;
    if (RearCameraUp()) {
        m_pendingPath = path;
        m_pendingCode = static_cast<int32_t>(copy_in::MOVIE_GUI_PLAY_FILE);
        m_record.bMoviePlayPending = 1;
        return;
    }
    PlayFile(path);
}

void MovieController::SetVideoRect(uint32_t code, const void* data, uint32_t size) {
    ipc::RectPayload area;
    if (!ipc::ReadFixed(code, data, size, area))
        return;
    DebugLog("\n\nCONTROLLER___receive TEST_MESSAGE with data: %d %d %d %d", area.left, area.top,
             area.right, area.bottom);
    RECT rect = {area.left, area.top, area.right, area.bottom};
    m_player.UpdateVideoWindow(&rect);
}

} // namespace controller
