// The subtitle text of the media library's notice 84043, whose wParam is
// the address of a text: any program can post that message to the
// controller with any number in wParam, so the number is taken for a text
// only when it is what the library hands out, a block of the task
// allocator (the engine's event texts), and read only within that block.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace controller {

// The zero-terminated text at `address`, at most `maxUnits` units and
// never past the end of its block; nothing when `address` is not a block
// of the task allocator.
std::optional<std::wstring> HandedOutText(const void* address, size_t maxUnits);

} // namespace controller
