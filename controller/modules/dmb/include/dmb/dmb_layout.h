// The message that tells the DMB program a layout of the settings record.
#pragma once

#include <cstdint>
#include <optional>

namespace controller {

// 217 normal, 219 full, 218 split, 220 second split for layouts 0 to 3;
// none for any other layout.
std::optional<uint32_t> DmbLayoutCode(int32_t layout);

} // namespace controller
