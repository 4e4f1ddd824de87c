#include "media/relay_rules.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/payload_reader.h"

#include <cwchar>
#include <string>

namespace controller {

namespace {

namespace fixed = ipc::fixed_message;
namespace code = ipc::channel_code;
namespace copy = ipc::copydata_to_gui;

} // namespace

const RelayChannel kMusicRelay = {
    PeerWindow::kMusic,
    ipc::channel::CONTROLLER_2_MUSIC_GUI,
    code::CONTROLLER_2_MUSIC_GUI_PLAY_STARTED,
    code::CONTROLLER_2_MUSIC_GUI_VIDEO_SOURCE,
    code::CONTROLLER_2_MUSIC_GUI_END_OF_FILE,
    code::CONTROLLER_2_MUSIC_GUI_PLAY_FAILED,
    code::CONTROLLER_2_MUSIC_GUI_PLAYING,
    code::CONTROLLER_2_MUSIC_GUI_PAUSED,
    copy::CONTROLLER_2_MUSIC_GUI_POSITION,
    false,
};

const RelayChannel kMovieRelay = {
    PeerWindow::kMovie,
    ipc::channel::CONTROLLER_2_MOVIE_GUI,
    code::CONTROLLER_2_MOVIE_GUI_PLAY_STARTED,
    code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE,
    code::CONTROLLER_2_MOVIE_GUI_END_OF_FILE,
    code::CONTROLLER_2_MOVIE_GUI_PLAY_FAILED,
    code::CONTROLLER_2_MOVIE_GUI_PLAYING,
    code::CONTROLLER_2_MOVIE_GUI_PAUSED,
    copy::CONTROLLER_2_MOVIE_GUI_POSITION,
    true,
};

bool IsEngineNotice(UINT message) {
    return message >= fixed::CIPL_MPL_PlayStartedNotify &&
           message <= fixed::CIPL_MPL_SubtitleTextNotify;
}

RelayAction RelayForNotice(const RelayChannel& channel, UINT notice, bool playFailed) {
    switch (notice) {
    case fixed::CIPL_MPL_PlayStartedNotify:
        return {RelayKind::kPost, channel.playStarted};
    case fixed::CIPL_MPL_VideoSrcChangedNotify:
        return {RelayKind::kPost, channel.videoSource};
    case fixed::CIPL_MPL_CurrFileEOFNotify:
        return {RelayKind::kPost, channel.endOfFile};
    case fixed::CIPL_MPL_PositionNotify:
        if (playFailed)
            return {RelayKind::kNothing, 0};
        return {RelayKind::kCopyPosition, channel.position};
    case fixed::CIPL_MPL_SubtitleTextNotify:
        if (!channel.relaysSubtitle)
            return {RelayKind::kNothing, 0};
        return {RelayKind::kCopySubtitle, copy::CONTROLLER_2_MOVIE_GUI_SUBTITLE};
    default:
        return {RelayKind::kNothing, 0};
    }
}

ipc::PositionPayload PositionRecord(WPARAM position, LPARAM duration) {
    return {static_cast<int32_t>(position), static_cast<int32_t>(duration)};
}

ipc::SubtitlePayload SubtitleBlock(const wchar_t* text) {
    if (text == nullptr)
        return ipc::MakeSubtitle(std::wstring());
    return ipc::MakeSubtitle(std::wstring(text, wcsnlen(text, ipc::SubtitlePayload::kMaxChars)));
}

ipc::TrackInfoPayload TrackInfoBlock(const wchar_t* buffer, size_t units) {
    if (buffer == nullptr)
        return ipc::MakeTrackInfo(std::wstring());
    return ipc::MakeTrackInfo(std::wstring(buffer, wcsnlen(buffer, units)));
}

} // namespace controller
