// The decisions of the media relay that need no window: which code each
// engine notice becomes on the music and the movie channel, and the
// records the controller builds for the programs (position, subtitle,
// track information).
#pragma once

#include "common/payloads.h"
#include "common/peer_window.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace controller {

using ipc::PeerWindow;

// One program's channel: where its notices go and by which codes.
struct RelayChannel {
    PeerWindow program;
    uint32_t channel; // wParam of the channel form
    uint32_t playStarted;
    uint32_t videoSource;
    uint32_t endOfFile;
    uint32_t playFailed;
    uint32_t playing;
    uint32_t paused;
    uint32_t position;   // WM_COPYDATA code of the position record
    bool relaysSubtitle; // the subtitle text goes out on this channel's module
};

extern const RelayChannel kMusicRelay;
extern const RelayChannel kMovieRelay;

enum class RelayKind {
    kNothing,
    kPost,         // the code posted on the channel
    kCopyPosition, // the position record copied to all windows
    kCopySubtitle, // the subtitle block copied to all windows
};

struct RelayAction {
    RelayKind kind;
    uint32_t code;
};

// The media library's notices to the controller's frame.
bool IsEngineNotice(UINT message);

// What one module does with an engine notice. A module whose last play
// request failed relays no positions until a play succeeds again.
RelayAction RelayForNotice(const RelayChannel& channel, UINT notice, bool playFailed);

// The position notice's wParam and lParam (seconds) as the 8-byte record.
ipc::PositionPayload PositionRecord(WPARAM position, LPARAM duration);

// The subtitle block: at most 511 units of the zero-terminated text, a
// terminator and zeros. Reads at most 511 units of the text; a
// missing text gives an empty block.
ipc::SubtitlePayload SubtitleBlock(const wchar_t* text);

// The engine's metadata text asks for a buffer of this many units; the
// track information carries its first 520 units.
constexpr size_t kMetaBufferUnits = 1040;

// The track information from a buffer of `units` units: the text up to its
// first zero (or the buffer's end), its first 520 units, zero-filled.
ipc::TrackInfoPayload TrackInfoBlock(const wchar_t* buffer, size_t units);

} // namespace controller
