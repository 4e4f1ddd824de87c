// Asking the navigation program for voice guidance: the navigation link
// owns the request; the remote keys and the frame's timer make it.
#pragma once

#include <cstdint>

namespace controller {

class VoiceGuideRequests {
  public:
    virtual ~VoiceGuideRequests() = default;
    // Voice guidance on request (1) or off (0), when a navigation is there.
    virtual void RequestVoiceGuide(int32_t flag) = 0;
};

} // namespace controller
