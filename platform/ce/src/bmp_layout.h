// Where the parts of a .bmp file are, checked against the file's size.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace ce::detail {

struct BmpLayout {
    // The header and colour masks or colour table, as CreateDIBSection
    // takes them (a 40-byte header whatever version the file has).
    std::vector<uint8_t> bitmapInfo;
    // The pixel rows: offset in the file and length, inside the file.
    size_t pixelOffset = 0;
    size_t pixelBytes = 0;
};

// The layout of a .bmp file held in memory, or none when it is no bitmap
// this loader takes or when any part it needs lies beyond `size`.
std::optional<BmpLayout> ParseBmp(const uint8_t* bytes, size_t size);

} // namespace ce::detail
