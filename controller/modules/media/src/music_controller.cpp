#include "media/music_controller.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"

namespace controller {

namespace {

namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::music_transport;
namespace copy_in = ipc::copydata_to_controller;
namespace copy_out = ipc::copydata_to_gui;

} // namespace

MusicController::MusicController(MediaRelayContext context)
    : MediaRelayModule(kMusicRelay, std::move(context)) {}

void MusicController::OnCode(WPARAM code, LPARAM argument) {
    switch (code) {
    case g2c::MUSIC_GUI_TRANSPORT:
        OnTransport(argument);
        return;
    case g2c::MUSIC_GUI_CLOSE:
        OnClose();
        return;
    case g2c::MUSIC_GUI_INIT:
        OnInit();
        return;
    default:
        return;
    }
}

void MusicController::OnTransport(LPARAM request) {
    switch (request) {
    case transport::MUSIC_GUI_PLAY_PAUSE:
        PlayPause();
        return;
    case transport::MUSIC_GUI_PAUSE:
        if (State() == kStateRunning && m_player.Pause())
            Post(m_channel.paused);
        return;
    case transport::MUSIC_GUI_STOP:
        StopPlayback();
        return;
    case transport::MUSIC_GUI_CLOSE_SOURCE:
        m_player.StopCloseSource();
        return;
    case transport::MUSIC_GUI_GET_META:
        SendTrackInformation();
        return;
    default:
        return;
    }
}

void MusicController::PlayPause() {
    const int state = State();
    if (state == kStateRunning) {
        if (m_player.Pause())
            Post(m_channel.paused);
    } else if (state == kStateStopped || state == kStatePaused) {
        if (m_player.Play())
            Post(m_channel.playing);
    }
}

void MusicController::SendTrackInformation() {
    wchar_t buffer[kMetaBufferUnits] = {};
    m_player.GetMetaInfoStr(buffer, kMetaBufferUnits);
    const ipc::TrackInfoPayload block = TrackInfoBlock(buffer, kMetaBufferUnits);
    m_messages.CopyToAll(copy_out::CONTROLLER_2_MUSIC_GUI_META, &block, sizeof(block));
}

// The window is cached before the record goes out, so a music program
// that the launcher's lookup missed still gets its record.
void MusicController::OnInit() {
    DebugLog("\n\nCONTROLLER___receive MUSIC_GUI_INIT");
    m_windows.Lookup(PeerWindow::kMusic);
    m_messages.CopyToAll(copy_out::CONTROLLER_2_MUSIC_GUI_SETUP, &m_record, sizeof(m_record));
    m_global.HideWnd(PeerWindow::kMain);
    m_global.HideWnd(PeerWindow::kSetting);
}

void MusicController::OnClose() {
    if (m_global.IsNaviRunning()) {
        m_global.NaviShowHide();
        m_global.NaviToFront();
    } else {
        m_global.ReturnToMainMenu();
    }
    m_global.CloseMusic();
}

void MusicController::OnCopyData(uint32_t code, const void* data, uint32_t size) {
    switch (code) {
    case copy_in::MUSIC_GUI_PLAY_FILE: {
        std::wstring path;
        if (TakePath(data, size, path))
            PlayFile(path);
        return;
    }
    case copy_in::MUSIC_GUI_SET_VOLUME:
        SetVolume(code, data, size, m_record.nMusicVolume);
        return;
    case copy_in::MUSIC_GUI_SEEK:
        Seek(code, data, size);
        return;
    case copy_in::MUSIC_GUI_SET_EQ: {
        ipc::Int32Payload preset;
        if (ipc::ReadFixed(code, data, size, preset))
            m_player.SetEQ(preset.value);
        return;
    }
    default:
        return;
    }
}

} // namespace controller
