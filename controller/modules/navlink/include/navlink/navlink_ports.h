// What the navigation link and the DMB and AV-input modules act on beside
// the launcher: the media object's volume, the board's AV-input calls and
// wave-out volume, the settings file and the foreground window. The
// controller implements it over its objects; tests record the calls.
#pragma once

#include <cstdint>

namespace navlink {

class NavLinkPorts {
  public:
    virtual ~NavLinkPorts() = default;

    // `SetVol` on the one media object.
    virtual void SetMediaVolume(int32_t volume) = 0;
    // The board's AV-input volume and picture area.
    virtual void SetTelmoVolume(int32_t volume) = 0;
    virtual void SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // The wave-out volume of a system volume level 0-10.
    virtual void SetVolumeLevel(int32_t level) = 0;
    // The settings record written to its file.
    virtual void WriteSettings() = 0;
    // The cached DMB window is the foreground window.
    virtual bool IsDmbForeground() = 0;
};

} // namespace navlink
