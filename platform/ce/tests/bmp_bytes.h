// Bitmap files built in memory for the loader's tests.
#pragma once

#include <cstdint>
#include <vector>

namespace ce_test {

// A 24-bit bottom-up BI_RGB file of width x height whose pixel (x, y),
// counted from the top, has the colour pixel(x, y) as 0x00RRGGBB.
std::vector<uint8_t> MakeBmp24(int width, int height, uint32_t (*pixel)(int x, int y));

// An 8-bit file with a colour table of `colours` entries (entry i is grey
// level i) and every pixel set to index `index`.
std::vector<uint8_t> MakeBmp8(int width, int height, uint32_t colours, uint8_t index);

// Little-endian field access for corrupting files.
void PutU16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value);
void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);

} // namespace ce_test
