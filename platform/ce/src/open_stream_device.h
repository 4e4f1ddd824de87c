// One open handle of a stream device: its driver and XXX_Open's context.
#pragma once

#include "stream_driver.h"

#include <memory>

namespace ce::detail {

// Shared by the handle table and every call running through the handle;
// the last owner to let go calls XXX_Close, so a driver never sees a call
// on a context it has closed.
class OpenStreamDevice {
  public:
    OpenStreamDevice(std::shared_ptr<StreamDriver> driver, DWORD openContext)
        : m_driver(std::move(driver)), m_openContext(openContext) {}
    ~OpenStreamDevice() { m_driver->Close(m_openContext); }
    OpenStreamDevice(const OpenStreamDevice&) = delete;
    OpenStreamDevice& operator=(const OpenStreamDevice&) = delete;

    StreamDriver& Driver() const { return *m_driver; }
    DWORD Context() const { return m_openContext; }

  private:
    std::shared_ptr<StreamDriver> m_driver;
    DWORD m_openContext;
};

} // namespace ce::detail
