// The main-menu module: opens the start screen when the main menu comes
// up, and the upgrade question when the main menu asks for it.
#pragma once

#include "frame/controller_module.h"

#include "common/settings_record.h"
#include "launcher/global.h"
#include "services/frame.h"
#include "services/windows.h"

#include <functional>

namespace controller {

class MainGUIController : public ControllerModule {
  public:
    // Where the popup module keeps which screen opened the upgrade
    // question (0 the main menu).
    using UpgradeOrigin = std::function<void(int32_t origin)>;

    MainGUIController(ipc::SettingsRecord& record, launcher::Global& global, Windows& windows,
                      Frame& frame)
        : m_record(record), m_global(global), m_windows(windows), m_frame(frame) {}

    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }
    void SetUpgradeOrigin(UpgradeOrigin origin) { m_upgradeOrigin = std::move(origin); }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void OpenStartScreen();
    void OpenUpgradeQuestion();

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    Windows& m_windows;
    Frame& m_frame;
    UpgradeOrigin m_upgradeOrigin;
    UINT m_guiToController = 0;
};

} // namespace controller
