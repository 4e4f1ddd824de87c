// The bitmap loader's reading of a .bmp file, on any bytes: what it accepts
// has its header, colours and pixel rows inside the file, and the pixel
// bytes are exactly what the header's size and depth need.
#include "bmp_layout.h"

#include "fuzz/check.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto layout = ce::detail::ParseBmp(data, size);
    if (!layout)
        return 0;
    FUZZ_CHECK(layout->bitmapInfo.size() >= sizeof(BITMAPINFOHEADER));
    FUZZ_CHECK(layout->pixelOffset <= size && layout->pixelBytes <= size - layout->pixelOffset);
    BITMAPINFOHEADER header;
    std::memcpy(&header, layout->bitmapInfo.data(), sizeof(header));
    FUZZ_CHECK(header.biSize == sizeof(BITMAPINFOHEADER));
    FUZZ_CHECK(header.biWidth > 0 && header.biHeight != 0);
    const uint64_t stride =
        (static_cast<uint64_t>(header.biWidth) * header.biBitCount + 31) / 32 * 4;
    const uint64_t rows =
        header.biHeight < 0 ? -static_cast<int64_t>(header.biHeight) : header.biHeight;
    FUZZ_CHECK(stride * rows == layout->pixelBytes);
    FUZZ_CHECK(header.biSizeImage == layout->pixelBytes);
    // The colour table the header promises is all there.
    FUZZ_CHECK(layout->bitmapInfo.size() >= sizeof(header) + header.biClrUsed * sizeof(RGBQUAD));
    return 0;
}
