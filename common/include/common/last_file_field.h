// The fixed-width path field both players keep of the last file played:
// 260 UTF-16 units, the path and its terminating zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace player_settings {

constexpr size_t kLastFileUnits = 260;
using LastFileField = wchar_t[kLastFileUnits];
static_assert(sizeof(LastFileField) == 520, "the path field is 260 UTF-16 units");

// Copies the path with its terminator and the rest of the field zeroed.
// A path that does not fit (more than 259 units) leaves the field empty,
// so a cut path is never resumed; false then.
bool StoreLastFile(LastFileField& field, const std::wstring& path);

// A field read from a file that holds no zero within its width is emptied;
// false then.
bool EnsureTerminated(LastFileField& field);

} // namespace player_settings
