#include "frame/module_chain.h"

namespace controller {

void ModuleChain::Install(ModuleSlot slot, ControllerModule* module) {
    m_modules[static_cast<size_t>(slot)] = module;
}

ControllerModule* ModuleChain::At(ModuleSlot slot) const {
    return m_modules[static_cast<size_t>(slot)];
}

void ModuleChain::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) const {
    for (size_t i = 0; i < m_modules.size(); ++i) {
        ControllerModule* module = m_modules[i];
        if (module == nullptr)
            continue;
        if (i == static_cast<size_t>(ModuleSlot::kNavi) &&
            (m_naviMessage == 0 || message != m_naviMessage))
            continue;
        module->Handle(message, wParam, lParam);
    }
}

} // namespace controller
