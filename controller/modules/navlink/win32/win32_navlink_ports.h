// The navigation link's ports on the real system: the media object through
// the controller's hook, the board library, the controller's wave-out
// volume and settings file, and the window cache.
#pragma once

#include "navlink/navlink_ports.h"

#include "config_store.h"
#include "controller_hooks.h"

#include <functional>

namespace navlink {

class Win32NavLinkPorts : public NavLinkPorts {
  public:
    Win32NavLinkPorts(const controller::ControllerHooks& hooks, controller::ConfigStore& store,
                      std::function<void(int32_t)> setVolumeLevel)
        : m_hooks(hooks), m_store(store), m_setVolumeLevel(std::move(setVolumeLevel)) {}

    void SetMediaVolume(int32_t volume) override;
    void SetTelmoVolume(int32_t volume) override;
    void SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    void SetVolumeLevel(int32_t level) override;
    void WriteSettings() override;
    bool IsDmbForeground() override;

  private:
    const controller::ControllerHooks& m_hooks;
    controller::ConfigStore& m_store;
    std::function<void(int32_t)> m_setVolumeLevel;
};

} // namespace navlink
