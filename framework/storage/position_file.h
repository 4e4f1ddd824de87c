// The position file beside each player's record ("MusicTime.cfg",
// "MovieTime.cfg"): one int32, the last position in seconds.
#pragma once

#include <cstdint>
#include <string>

namespace player_settings {

// A missing file reads as 0; a short file fills the bytes it holds, the
// rest being 0; a negative value reads as 0.
int32_t ReadPositionFile(const std::wstring& path);
bool WritePositionFile(const std::wstring& path, int32_t seconds);

} // namespace player_settings
