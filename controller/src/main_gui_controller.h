// The main-menu module: opens the start screen when the main menu comes
// up, and the upgrade question when the main menu asks for it.
#pragma once

#include "controller_hooks.h"
#include "controller_module.h"

#include "common/settings_record.h"
#include "launcher/global.h"

#include <functional>

namespace controller {

class MainGUIController : public ControllerModule {
  public:
    using PostToSelf = std::function<void(uint32_t code)>;

    MainGUIController(ipc::SettingsRecord& record, const ControllerHooks& hooks)
        : m_record(record), m_hooks(hooks) {}

    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }
    // The launcher; none while it is not part of the program.
    void SetGlobal(launcher::Global* global) { m_global = global; }
    void SetPostToSelf(PostToSelf post) { m_postToSelf = std::move(post); }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void OpenStartScreen();
    void OpenUpgradeQuestion();

    ipc::SettingsRecord& m_record;
    const ControllerHooks& m_hooks;
    launcher::Global* m_global = nullptr;
    PostToSelf m_postToSelf;
    UINT m_guiToController = 0;
};

} // namespace controller
