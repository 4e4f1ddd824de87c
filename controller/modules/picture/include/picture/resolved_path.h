// The second check of a delete request: where Win32 itself resolves the
// path. A path that passes the rule of deletable_picture.h could still be
// folded by Win32 into another name; it is deleted only when its full
// path lies below the SD card's or the USB disk's root as Win32 resolves
// that root.
#pragma once

#include <string>

namespace picture {

// True when GetFullPathNameW gives a path below one of the storage roots
// (in any letter case) with no "." or ".." step and no component ending
// in a dot or a space left in it.
bool ResolvesBelowStorage(const std::wstring& path);

} // namespace picture
