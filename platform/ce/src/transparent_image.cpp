#include <ce/transparent_image.h>

namespace {

BOOL BlitKeyed(HDC hdcDest, LONG xDest, LONG yDest, LONG cxDest, LONG cyDest, HDC source, LONG xSrc,
               LONG ySrc, LONG cxSrc, LONG cySrc, COLORREF key) {
    return GdiTransparentBlt(hdcDest, xDest, yDest, cxDest, cyDest, source, xSrc, ySrc, cxSrc,
                             cySrc, key);
}

} // namespace

BOOL TransparentImage(HDC hdcDest, LONG xDest, LONG yDest, LONG cxDest, LONG cyDest, HANDLE hSrc,
                      LONG xSrc, LONG ySrc, LONG cxSrc, LONG cySrc, COLORREF transparentColor) {
    switch (GetObjectType(hSrc)) {
    case OBJ_DC:
    case OBJ_MEMDC:
        return BlitKeyed(hdcDest, xDest, yDest, cxDest, cyDest, static_cast<HDC>(hSrc), xSrc, ySrc,
                         cxSrc, cySrc, transparentColor);
    case OBJ_BITMAP: {
        HDC memory = CreateCompatibleDC(hdcDest);
        if (memory == nullptr)
            return FALSE;
        HGDIOBJ previous = SelectObject(memory, hSrc);
        BOOL done = FALSE;
        if (previous != nullptr && previous != HGDI_ERROR) {
            done = BlitKeyed(hdcDest, xDest, yDest, cxDest, cyDest, memory, xSrc, ySrc, cxSrc,
                             cySrc, transparentColor);
            SelectObject(memory, previous);
        }
        DeleteDC(memory);
        return done;
    }
    default:
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
}
