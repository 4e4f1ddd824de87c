#include "picture/picture_render.h"

#include "picture/image_decoder.h"

#include "fill_area.h"

#include "services/debug_log.h"

namespace picture {

bool RenderPicture(const std::wstring& path, const PictureRequest& request,
                   ce::SharedSurface& surface) {
    surface.Release();
    if (!surface.Create(request.width, request.height)) {
        controller::DebugLog("\n\nCONTROLLER___cannot create a %dx%d picture surface: %lu\n",
                             request.width, request.height, GetLastError());
        return false;
    }
    HDC dc = surface.GetDC();
    FillArea(dc, request.width, request.height, request.initialFill);
    ImageDecoder decoder;
    decoder.Decode(path, request.width, request.height, request.angle, dc, kBackgroundFill,
                   request.autoOrientation);
    return true;
}

} // namespace picture
