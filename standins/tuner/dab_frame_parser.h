// Takes the DAB audio stream in whatever pieces the receiver hands out and
// finds its frames (dab_frame_format.h). Bytes that are not a frame are
// skipped up to the next frame start.
#pragma once

#include "dab_frame_format.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace dab_frames {

class FrameParser {
  public:
    using OnFrame = std::function<void(FrameType type, const uint8_t* payload, uint32_t length)>;

    explicit FrameParser(OnFrame onFrame) : m_onFrame(std::move(onFrame)) {}

    void Feed(const uint8_t* bytes, size_t length);
    void Reset() { m_pending.clear(); }
    // Bytes held back waiting for the rest of a frame.
    size_t Pending() const { return m_pending.size(); }

  private:
    OnFrame m_onFrame;
    std::vector<uint8_t> m_pending;
};

} // namespace dab_frames
