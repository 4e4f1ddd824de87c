// ID3 tags of MPEG audio files: version 2.2, 2.3 and 2.4 text, comment and
// picture frames at the start, version 1 at the end.
#pragma once

#include "media_info.h"

#include <cstdint>
#include <vector>

namespace ciplsim {

// The size of an ID3v2 tag at the start of bytes (header, frames and
// footer), 0 without one.
size_t Id3v2TagSize(const std::vector<uint8_t>& bytes);
// Fills tag from the ID3v2 tag at the start; false without a tag.
bool ReadId3v2(const std::vector<uint8_t>& bytes, TagInfo* tag);
// Fills the fields that are still empty from an ID3v1 tag at the end;
// false without one.
bool ReadId3v1(const std::vector<uint8_t>& bytes, TagInfo* tag);
bool HasId3v1(const std::vector<uint8_t>& bytes);

} // namespace ciplsim
