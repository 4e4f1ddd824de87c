// The DMB program's layout as the DMB module keeps it and tells it: the
// remote's layout keys step it through the module.
#pragma once

#include <cstdint>

namespace controller {

class DmbLayoutControl {
  public:
    virtual ~DmbLayoutControl() = default;
    // Layout 0-3 kept in the record and told to the DMB program.
    virtual void SetLayout(int32_t mode) = 0;
};

} // namespace controller
