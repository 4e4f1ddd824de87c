// The remote control's keys by name, for BoardTool's "key" command: the
// remote-control driver sends REMOTE_MESSAGE with the virtual-key code to
// the controller's window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace board {

// "F1" to "F24", "LEFT", "UP", "RIGHT", "DOWN", "SELECT", "HELP" (any case,
// with or without "VK_"), or a code 1-255 in decimal; nothing for anything
// else.
std::optional<uint32_t> RemoteKeyCode(const std::string& name);

} // namespace board
