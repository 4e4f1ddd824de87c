// The media volume policy: the volume of the one media object by who plays
// and whether the navigation's voice guidance speaks. The navigation link
// owns it; the media relay applies it after a player's volume changed.
#pragma once

namespace controller {

class MediaVolumePolicy {
  public:
    virtual ~MediaVolumePolicy() = default;
    virtual void ApplyMediaVolume() = 0;
};

} // namespace controller
