// The local time of day as the controller's brightness rule reads it.
#pragma once

namespace controller {

class Clock {
  public:
    virtual ~Clock() = default;
    // The local hour, 0-23.
    virtual int LocalHour() = 0;
};

} // namespace controller
