// The JPEG cover of an MPEG audio file, found in the ID3 version 2 tag at
// its start: the first "APIC" frame whose MIME type is "image/jpeg" or
// "image/jpg". Plain functions over the tag's bytes; every size read from
// the file is checked against the bytes there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace music {

// The tag header and the frame header are 10 bytes each.
constexpr size_t kId3HeaderBytes = 10;

// The tag size of a header that begins with "ID3": the synchsafe size in
// bytes 6 to 9, without the header itself. 0 for anything else, or for
// fewer than 10 bytes.
uint32_t Id3TagSize(const uint8_t* header, size_t length);

// The picture in a tag, given as its first bytes (the header and as much
// of the tag as was read): the bytes from the JPEG start bytes 0xFF 0xD8
// to the end of the "APIC" frame that holds them, as far as the tag
// reaches. Frame sizes are plain big-endian numbers. A tag saved
// unsynchronised (header flag 0x80) is read resynchronised. Empty when
// the tag holds no JPEG cover in the first "APIC" frame with a picture
// MIME type, or when a frame's bytes run out.
std::vector<uint8_t> FindId3Picture(const uint8_t* tag, size_t length);

} // namespace music
