// The bitmap header of a decoded slide: the tuner middleware's 24-bit
// rows, bottom row first, each padded to four bytes, drawn with the
// 44-byte BITMAPINFO (header size 40, one plane, 24 bits, no compression,
// all else 0).
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace dmb {

static_assert(sizeof(BITMAPINFO) == 44, "the slide header is a 44-byte BITMAPINFO");

// Fills the header for a width x height slide; false (header cleared) when
// the slide is empty, larger than the decoder's slide image or its rows
// need more than pixelBytes.
bool MakeSlideHeader(uint32_t width, uint32_t height, size_t pixelBytes, BITMAPINFO& header);

} // namespace dmb
