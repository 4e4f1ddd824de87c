#include "media/media_relay_module.h"

#include "services/debug_log.h"

#include "common/payload_reader.h"
#include "common/payloads.h"

namespace controller {

MediaRelayModule::MediaRelayModule(const RelayChannel& channel, MediaRelayContext context)
    : m_channel(channel), m_record(context.record), m_player(context.player),
      m_messages(context.messages), m_windows(context.windows), m_global(context.global),
      m_volume(context.volume) {}

void MediaRelayModule::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsEngineNotice(message)) {
        RelayNotice(message, wParam, lParam);
        return;
    }
    if (m_guiToController == 0)
        return;
    if (message == m_guiToController) {
        OnCode(wParam, lParam);
        return;
    }
    if (message == WM_COPYDATA && wParam == m_guiToController && lParam != 0) {
        const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        OnCopyData(static_cast<uint32_t>(record->dwData), record->lpData, record->cbData);
    }
}

void MediaRelayModule::RelayNotice(UINT notice, WPARAM wParam, LPARAM lParam) {
    const RelayAction action = RelayForNotice(m_channel, notice, m_playFailed);
    switch (action.kind) {
    case RelayKind::kNothing:
        return;
    case RelayKind::kPost:
        Post(action.code);
        return;
    case RelayKind::kCopyPosition: {
        const ipc::PositionPayload position = PositionRecord(wParam, lParam);
        m_messages.CopyToAll(action.code, &position, sizeof(position));
        return;
    }
    case RelayKind::kCopySubtitle: {
        // The library keeps its text valid until this handler returns; a
        // number it did not hand out is no text.
        const std::optional<std::wstring> text = m_player.SubtitleText(wParam);
        if (!text) {
            DebugLog("\n\nCONTROLLER___subtitle notice without a text of the media library");
            return;
        }
        const ipc::SubtitlePayload block = SubtitleBlock(text->c_str());
        m_messages.CopyToAll(action.code, &block, sizeof(block));
        return;
    }
    }
}

void MediaRelayModule::Post(uint32_t code) {
    m_messages.Post(m_channel.program, m_channel.channel, static_cast<int32_t>(code));
}

void MediaRelayModule::FailPlay() {
    m_playFailed = true;
    m_player.Stop();
    Post(m_channel.playFailed);
}

bool MediaRelayModule::TakePath(const void* data, uint32_t size, std::wstring& path) {
    if (ipc::DecodePath(data, size, path))
        return true;
    FailPlay();
    return false;
}

void MediaRelayModule::PlayFile(const std::wstring& path) {
    DebugLog("\n\nCONTROLLER___receive TEST_MESSAGE with data: %ls", path.c_str());
    if (!m_player.Play(path.c_str())) {
        FailPlay();
        return;
    }
    m_playFailed = false;
}

void MediaRelayModule::StopPlayback() {
    if (State() == kStateStopped)
        return;
    m_player.Stop();
    Post(m_channel.paused);
}

void MediaRelayModule::Seek(uint32_t code, const void* data, uint32_t size) {
    ipc::Int32Payload seconds;
    if (!ipc::ReadFixed(code, data, size, seconds))
        return;
    if (State() != kStateStopped)
        m_player.SeekFile(seconds.value);
}

void MediaRelayModule::SetVolume(uint32_t code, const void* data, uint32_t size, int32_t& field) {
    ipc::Int32Payload level;
    if (!ipc::ReadFixed(code, data, size, level))
        return;
    DebugLog("\nCONTROLLER___receive TEST_MESSAGE with data: %d\n", level.value);
    field = level.value;
    m_volume.ApplyMediaVolume();
}

} // namespace controller
