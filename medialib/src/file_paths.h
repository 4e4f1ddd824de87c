// Path helpers of the library: the host program's folder and the rule of
// which picture files the library may delete.
#pragma once

#include <cstddef>

namespace avplay {

// Cuts path after its last '\' or, failing that, its last '/'; the
// separator stays. False (out empty) for a path without separator.
bool FolderOfPath(const wchar_t* path, wchar_t* out, size_t capacity);
// The folder of the running program's executable, with its separator.
bool HostProgramFolder(wchar_t* out, size_t capacity);

// True when path names a file directly inside folder (compared without
// regard to case, '/' and '\' alike), with no "." or ".." step: the
// engine's picture files live there and nowhere else.
bool IsFileDirectlyInFolder(const wchar_t* path, const wchar_t* folder);

// True when a file or folder of exactly that name is there. Asked of the
// file itself, not by a search, which under Wine reads the whole folder and
// would take a wildcard in the name as a pattern.
bool PathExists(const wchar_t* path);

} // namespace avplay
