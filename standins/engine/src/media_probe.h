// Reads a media file's duration and tags from its headers: RIFF WAVE,
// MPEG audio (with ID3v2 and ID3v1 tags), RIFF AVI, and the simulator's
// own descriptor files (a text file whose first line is "CIPLSIM",
// followed by key=value lines: duration_ms, video, width, height, title,
// artist, album, year, genre, track, comment). Anything else cannot be
// played.
#pragma once

#include "media_info.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ciplsim {

// False when the bytes are none of the formats above.
bool ProbeMediaBytes(const std::vector<uint8_t>& bytes, MediaInfo* info);
bool ProbeMediaFile(const std::wstring& path, MediaInfo* info);

// The parts, for tests.
bool ProbeWave(const std::vector<uint8_t>& bytes, MediaInfo* info);
bool ProbeMpegAudio(const std::vector<uint8_t>& bytes, MediaInfo* info);
bool ProbeAvi(const std::vector<uint8_t>& bytes, MediaInfo* info);
bool ProbeDescriptor(const std::vector<uint8_t>& bytes, MediaInfo* info);

} // namespace ciplsim
