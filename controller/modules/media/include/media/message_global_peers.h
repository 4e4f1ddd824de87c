// The media modules' sends through the controller's window cache.
#pragma once

#include "media/media_peers.h"

#include "messaging/controller_message_global.h"

namespace controller {

class MessageGlobalPeers : public MediaPeers {
  public:
    explicit MessageGlobalPeers(ControllerMessageGlobal& cache) : m_cache(cache) {}

    void PostChannel(PeerWindow program, uint32_t channel, uint32_t code) override;
    void CopyTo(PeerWindow program, uint32_t code, const void* data, uint32_t size) override;
    void CopyToAll(uint32_t code, const void* data, uint32_t size) override;
    void Cache(PeerWindow program) override;
    void Forget(PeerWindow program) override;

  private:
    ControllerMessageGlobal& m_cache;
};

} // namespace controller
