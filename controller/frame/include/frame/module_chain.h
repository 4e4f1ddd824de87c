// The modules of the controller in their fixed order, one slot each. Every
// module in a slot sees every message, in slot order; an empty slot is
// passed over.
#pragma once

#include "frame/controller_module.h"

#include <array>
#include <cstddef>

namespace controller {

enum class ModuleSlot : size_t {
    kNavi,    // navigation link: only the navigation's broadcast message
    kMainGui, // main menu
    kPhoto,
    kSetting,
    kMusic,
    kMovie,
    kPopup,
    kTelmo, // AV input
    kRearCam,
    kDmb,
    kRemote, // remote keys
    kTrip,
    kCount,
};

class ModuleChain {
  public:
    // The navigation slot sees only messages with this id ("KVL_MSG_BROADCAST").
    void SetNaviMessage(UINT id) { m_naviMessage = id; }
    void Install(ModuleSlot slot, ControllerModule* module);
    ControllerModule* At(ModuleSlot slot) const;

    // Every installed module, in slot order, gets the message.
    void Dispatch(UINT message, WPARAM wParam, LPARAM lParam) const;

  private:
    std::array<ControllerModule*, static_cast<size_t>(ModuleSlot::kCount)> m_modules = {};
    UINT m_naviMessage = 0;
};

} // namespace controller
