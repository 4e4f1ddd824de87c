// The shared services the launcher and the screen-switch table run on,
// gathered for the objects that use nearly all of them. Modules take only
// the ones they use.
#pragma once

#include "board/board_control.h"
#include "services/files.h"
#include "services/frame.h"
#include "services/messages.h"
#include "services/processes.h"
#include "services/windows.h"

namespace controller {

struct Services {
    Windows& windows;
    Messages& messages;
    Processes& processes;
    Files& files;
    BoardControl& board;
    Frame& frame;
};

} // namespace controller
