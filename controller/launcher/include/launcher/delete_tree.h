// Recursive delete of a folder and everything in it.
#pragma once

#include <string>

namespace launcher {

// Deletes every file and folder below `path`, then the folder itself.
// Stops with false at the first entry that cannot be deleted. "." and ".."
// (which Win32 lists, CE does not) are skipped, and a folder link is
// removed as a link, never entered, so nothing outside `path` is touched.
// An empty path or a bare root is refused.
bool DeleteTree(const std::wstring& path);

} // namespace launcher
