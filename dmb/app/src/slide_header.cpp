#include "slide_header.h"

#include "common/tuner_middleware.h"

#include <cstring>

namespace dmb {

bool MakeSlideHeader(uint32_t width, uint32_t height, size_t pixelBytes, BITMAPINFO& header) {
    std::memset(&header, 0, sizeof header);
    if (!tuner_middleware::SlideFits(width, height) ||
        tuner_middleware::SlideRowBytes(width) * height > pixelBytes)
        return false;
    header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    header.bmiHeader.biWidth = static_cast<LONG>(width);
    header.bmiHeader.biHeight = static_cast<LONG>(height);
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 24;
    header.bmiHeader.biCompression = BI_RGB;
    return true;
}

} // namespace dmb
