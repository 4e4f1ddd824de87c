#include "media/message_global_peers.h"

namespace controller {

void MessageGlobalPeers::PostChannel(PeerWindow program, uint32_t channel, uint32_t code) {
    m_cache.post(program, channel, code);
}

void MessageGlobalPeers::CopyTo(PeerWindow program, uint32_t code, const void* data,
                                uint32_t size) {
    m_cache.copy(program, code, data, size);
}

void MessageGlobalPeers::CopyToAll(uint32_t code, const void* data, uint32_t size) {
    m_cache.copyToAll(code, data, size);
}

void MessageGlobalPeers::Cache(PeerWindow program) {
    m_cache.findWindow(program);
}

void MessageGlobalPeers::Forget(PeerWindow program) {
    m_cache.forgetWindow(program);
}

} // namespace controller
