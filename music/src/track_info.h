// The title and artist shown for the song that plays, cut from the
// controller's track information (code 160): the engine's metadata text
// "Version:...\nTrack Number:...\nAlbum:...\nArtist:...\nTitle:...\nYear:..."
// with "(null)" for a missing value.
#pragma once

#include <cstdint>
#include <string>

namespace music {

struct TrackInfo {
    std::wstring title;
    std::wstring artist;
};

// The text of a code-160 payload of cbData bytes: at most min(cbData / 2,
// 520) UTF-16 units, up to the first zero. A payload of 520 units or more
// carries no terminator. The block need not be aligned.
std::wstring TrackInfoTextOf(const void* data, uint32_t cbData);

// The artist is the text between "Artist:" and the line break before
// "Title:", the title the text between "Title:" and the line break before
// "Year:" (a missing label cuts by its position -1). An empty or "(null)"
// artist is shown as "Unknown", an empty or "(null)" title as
// `fileTitle` (the file name of the song).
TrackInfo ParseTrackInfo(const std::wstring& text, const std::wstring& fileTitle);

} // namespace music
