// One answer's picture: a shared surface of the request's size, filled,
// with the file decoded into it. The surface is what the answer record's
// bytes 4 to 7 name (its token), so the photo viewer can open it.
#pragma once

#include "picture/picture_fit.h"

#include <ce/shared_surface.h>

#include <string>

namespace picture {

// Creates `surface` (released first if it was valid) and draws the
// picture of `path` into it as `request` says; a file that cannot be
// decoded leaves the request's fill. False when the surface itself could
// not be made (it is then invalid and its token 0).
bool RenderPicture(const std::wstring& path, const PictureRequest& request,
                   ce::SharedSurface& surface);

} // namespace picture
