// What the music and movie modules send to the programs, through the
// controller's window cache. A program whose cached handle is 0 does not
// run and gets nothing.
#pragma once

#include "ipc/message_global.h"

#include <cstdint>

namespace controller {

class MediaPeers {
  public:
    virtual ~MediaPeers() = default;

    // "CONTROLLER_TO_GUI_MSG" posted in channel form (wParam the channel,
    // lParam the code) to one program.
    virtual void PostChannel(PeerWindow program, uint32_t channel, uint32_t code) = 0;
    // WM_COPYDATA on the controller's channel to one program, or to every
    // cached window in the copy-to-all order.
    virtual void CopyTo(PeerWindow program, uint32_t code, const void* data, uint32_t size) = 0;
    virtual void CopyToAll(uint32_t code, const void* data, uint32_t size) = 0;
    // Looks the program's window up by its title into the cache, or
    // forgets it.
    virtual void Cache(PeerWindow program) = 0;
    virtual void Forget(PeerWindow program) = 0;
};

} // namespace controller
