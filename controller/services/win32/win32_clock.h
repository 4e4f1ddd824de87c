// The controller's clock on the real system: the local time.
#pragma once

#include "services/clock.h"

namespace controller {

class Win32Clock : public Clock {
  public:
    int LocalHour() override;
};

} // namespace controller
