// `PopupController`: the controller's module that acts on the popup
// program's answers: the confirmed factory reset, the firmware-upgrade
// question with its checks and the start of the upgrade viewer, the
// restart after a failed upgrade, and the two driving warnings that let
// DMB or video start. The popup's ways back (64 to 69) are the switch
// table's.
#pragma once

#include "popup/upgrade_check.h"

#include "board/board_control.h"
#include "frame/controller_module.h"
#include "launcher/global.h"
#include "services/files.h"
#include "services/messages.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>
#include <functional>

namespace popup {

using controller::PeerWindow;

struct PopupServices {
    controller::Windows& windows;
    controller::Messages& messages;
    controller::Files& files;
    controller::BoardControl& board;
    // The SD card's free bytes, measured by the storage probe.
    std::function<uint64_t()> sdFreeBytes;
    // The settings module's factory reset.
    std::function<void()> factoryReset;
};

class PopupController : public controller::ControllerModule {
  public:
    // Which screen opened the upgrade question, where its "no card" answer
    // returns.
    static constexpr int32_t kFromMainMenu = 0;
    static constexpr int32_t kFromSetting = 1;

    PopupController(ipc::SettingsRecord& record, launcher::Global& global,
                    const PopupServices& services)
        : m_record(record), m_global(global), m_services(services) {}

    // The id of "GUI_TO_CONTROLLER_MSG"; no other message is looked at.
    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }
    // Set by the main menu's and the settings module's upgrade questions.
    void SetUpgradeOrigin(int32_t origin) { m_upgradeOrigin = origin; }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The facts of the upgrade question, read now.
    UpgradeFacts ReadUpgradeFacts();
    // The bytes the SD card's package needs.
    int64_t ReadPackageBytes();

  private:
    void OnUpgradeYes();
    void OnNoCardOk();
    void OnUpgradeOk();
    void OnTurnOnDmb();
    void OnTurnOnMovie();
    void OnPopupInit();
    // Whether the upgrade folder named by the unit's INFO.txt (or the
    // default one) is on the card.
    bool UpgradeFolderPresent();

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    PopupServices m_services;
    UINT m_guiToController = 0;
    int32_t m_upgradeOrigin = kFromMainMenu;
};

} // namespace popup
