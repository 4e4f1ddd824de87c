// Decodes a slide (a JPEG, or any picture WIC reads) into 24-bit rows,
// bottom row first, each padded to a multiple of 4 bytes, as a DIB holds
// them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tuner_standin {

// False (width and height 0) when the bytes are no picture or its rows
// would not fit in `capacity` bytes.
bool DecodeSlide(const uint8_t* bytes, size_t length, uint8_t* out, size_t capacity,
                 uint32_t* width, uint32_t* height);

} // namespace tuner_standin
