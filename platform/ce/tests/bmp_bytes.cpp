#include "bmp_bytes.h"

namespace ce_test {
namespace {

std::vector<uint8_t> Headers(int width, int height, uint16_t bits, uint32_t colours,
                             uint32_t pixelBytes) {
    const uint32_t pixelOffset = 14 + 40 + colours * 4;
    std::vector<uint8_t> bytes(pixelOffset, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, 2, pixelOffset + pixelBytes);
    PutU32(bytes, 10, pixelOffset);
    PutU32(bytes, 14, 40);
    PutU32(bytes, 18, static_cast<uint32_t>(width));
    PutU32(bytes, 22, static_cast<uint32_t>(height));
    PutU16(bytes, 26, 1);
    PutU16(bytes, 28, bits);
    PutU32(bytes, 34, pixelBytes);
    PutU32(bytes, 46, colours);
    return bytes;
}

} // namespace

void PutU16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void PutU32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> MakeBmp24(int width, int height, uint32_t (*pixel)(int x, int y)) {
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    std::vector<uint8_t> bytes = Headers(width, height, 24, 0, stride * height);
    for (int row = height - 1; row >= 0; --row) { // bottom-up
        const size_t start = bytes.size();
        for (int x = 0; x < width; ++x) {
            const uint32_t rgb = pixel(x, row);
            bytes.push_back(static_cast<uint8_t>(rgb));       // blue
            bytes.push_back(static_cast<uint8_t>(rgb >> 8));  // green
            bytes.push_back(static_cast<uint8_t>(rgb >> 16)); // red
        }
        bytes.resize(start + stride, 0);
    }
    return bytes;
}

std::vector<uint8_t> MakeBmp8(int width, int height, uint32_t colours, uint8_t index) {
    const uint32_t stride = (static_cast<uint32_t>(width) + 3) & ~3u;
    std::vector<uint8_t> bytes = Headers(width, height, 8, colours, stride * height);
    for (uint32_t i = 0; i < colours; ++i) {
        const size_t entry = 14 + 40 + i * 4;
        bytes[entry] = bytes[entry + 1] = bytes[entry + 2] = static_cast<uint8_t>(i);
    }
    bytes.resize(bytes.size() + stride * height, index);
    return bytes;
}

} // namespace ce_test
