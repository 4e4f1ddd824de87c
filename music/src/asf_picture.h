// The JPEG cover of a Windows Media audio file, found in the "WM/Picture"
// attribute of the extended content description object in its ASF
// header. Plain functions over the header's bytes; every size and count
// read from the file is checked against the bytes there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace music {

// The first bytes that tell an ASF header and its size.
constexpr size_t kAsfProbeBytes = 256;

// The header object's size (the low 32 bits of its 64-bit size) when the
// bytes begin with the ASF header object's GUID; 0 otherwise, or for
// fewer than 24 bytes.
uint32_t AsfHeaderSize(const uint8_t* data, size_t length);

// The picture in a header, given as its first bytes: the bytes from the
// JPEG start bytes, which follow the picture's MIME type "image/jpeg" or
// "image/jpg" and its description within 32 bytes, to the end of the
// attribute's value. Empty when no "WM/Picture" attribute holds a JPEG,
// or when an object, a descriptor or the MIME type's 32 bytes would lie
// outside the bytes given; an object size below the 24 bytes of its own
// header ends the scan.
std::vector<uint8_t> FindAsfPicture(const uint8_t* header, size_t length);

} // namespace music
