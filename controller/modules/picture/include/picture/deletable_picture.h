// Which files the photo viewer's delete request may remove: the request
// comes by a window message any program can send, so the controller
// deletes only what the viewer can show, a picture on the SD card or the
// USB disk.
#pragma once

#include <string>

namespace picture {

// True for a path below "\SDMMC DISK\" or "\USB DISK\" (in any letter
// case) whose file name has a picture extension of the media-type table
// (storage/media_types.h), with no drive or stream colon and no component
// that ends in a dot or a space: Win32 would fold those ("." and "..", but
// also "..." and "a. ") into another name, or into a step up out of the
// storage.
bool IsDeletablePicture(const std::wstring& path);

} // namespace picture
