#include "bmp_layout.h"

#include <cstring>

namespace ce::detail {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40; // BITMAPINFOHEADER
constexpr size_t kMasksSize = 3 * 4;   // BI_BITFIELDS red, green, blue
constexpr int32_t kMaxSide = 32767;
static_assert(sizeof(BITMAPINFOHEADER) == kInfoHeaderSize);

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool Fits(uint64_t offset, uint64_t length, size_t size) {
    return offset <= size && length <= size - offset;
}

} // namespace

std::optional<BmpLayout> ParseBmp(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || !Fits(0, kFileHeaderSize + kInfoHeaderSize, size))
        return std::nullopt;
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const uint32_t pixelOffset = ReadU32(bytes + 10);
    const uint8_t* info = bytes + kFileHeaderSize;
    const uint32_t headerSize = ReadU32(info);
    if (headerSize < kInfoHeaderSize || !Fits(kFileHeaderSize, headerSize, size))
        return std::nullopt;

    BITMAPINFOHEADER header;
    std::memcpy(&header, info, kInfoHeaderSize);
    header.biSize = kInfoHeaderSize;
    const int32_t width = header.biWidth;
    const int32_t height = header.biHeight;
    if (width <= 0 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide)
        return std::nullopt;
    if (ReadU16(info + 12) != 1)
        return std::nullopt;
    const uint16_t bits = header.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return std::nullopt;

    // What follows the 40-byte header: masks or a colour table.
    size_t extraOffset = kFileHeaderSize + headerSize;
    size_t extraSize = 0;
    if (header.biCompression == BI_BITFIELDS) {
        if (bits != 16 && bits != 32)
            return std::nullopt;
        // Version 4 and 5 headers hold the masks themselves.
        if (headerSize >= kInfoHeaderSize + kMasksSize)
            extraOffset = kFileHeaderSize + kInfoHeaderSize;
        extraSize = kMasksSize;
        header.biClrUsed = 0;
    } else if (header.biCompression == BI_RGB) {
        if (bits <= 8) {
            const uint32_t maxColours = 1u << bits;
            const uint32_t colours = header.biClrUsed == 0 ? maxColours : header.biClrUsed;
            if (colours > maxColours)
                return std::nullopt;
            header.biClrUsed = colours;
            extraSize = colours * sizeof(RGBQUAD);
        } else {
            header.biClrUsed = 0;
        }
    } else {
        return std::nullopt;
    }
    if (!Fits(extraOffset, extraSize, size))
        return std::nullopt;

    const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
    const uint64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
    const uint64_t pixelBytes = stride * rows;
    if (pixelOffset < kFileHeaderSize + headerSize || !Fits(pixelOffset, pixelBytes, size))
        return std::nullopt;

    BmpLayout layout;
    layout.bitmapInfo.resize(kInfoHeaderSize + extraSize);
    header.biSizeImage = static_cast<DWORD>(pixelBytes);
    std::memcpy(layout.bitmapInfo.data(), &header, kInfoHeaderSize);
    if (extraSize != 0)
        std::memcpy(layout.bitmapInfo.data() + kInfoHeaderSize, bytes + extraOffset, extraSize);
    layout.pixelOffset = pixelOffset;
    layout.pixelBytes = static_cast<size_t>(pixelBytes);
    return layout;
}

} // namespace ce::detail
