#include "popup/popup_controller.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"
#include "common/storage_paths.h"

#include <climits>
#include <string>
#include <vector>

namespace popup {

namespace {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace kind = ipc::popup_kind;
using controller::DebugLog;

} // namespace

void PopupController::Handle(UINT message, WPARAM wParam, LPARAM) {
    if (m_guiToController == 0 || message != m_guiToController)
        return;
    switch (wParam) {
    case g2c::POPUP_GUI_RESET_ALL_OK:
        // The popup stays and shows that the reset is done.
        if (m_services.factoryReset)
            m_services.factoryReset();
        return;
    case g2c::POPUP_GUI_UPGRADE_YES:
        OnUpgradeYes();
        return;
    case g2c::POPUP_GUI_UPGRADE_NOSDCARD_OK:
        OnNoCardOk();
        return;
    case g2c::POPUP_GUI_UPGRADE_OK:
        OnUpgradeOk();
        return;
    case g2c::POPUP_GUI_TURNON_DMB:
        OnTurnOnDmb();
        return;
    case g2c::POPUP_GUI_TURNON_MOVIE:
        OnTurnOnMovie();
        return;
    case g2c::POPUP_GUI_INIT:
        OnPopupInit();
        return;
    default:
        return;
    }
}

bool PopupController::UpgradeFolderPresent() {
    std::wstring folder = storage::kUpgradeDir;
    if (m_services.files.FileExists(storage::kSystemInfoFile)) {
        // A unit's INFO.txt without a folder name names no folder.
        const auto named = m_global.UpgradeFolderPath();
        if (!named)
            return false;
        folder = *named;
    }
    return m_services.files.FileExists(folder.c_str());
}

int64_t PopupController::ReadPackageBytes() {
    const std::optional<int32_t> megabytes = m_global.ReadPackageMegabytes();
    if (megabytes)
        DebugLog("\nPackage Size:%d", *megabytes);
    std::vector<std::optional<uint64_t>> sizes;
    for (const wchar_t* file : kGpsParameterFiles)
        sizes.push_back(m_services.files.FileSize(file));
    return PackageBytes(megabytes, sizes);
}

UpgradeFacts PopupController::ReadUpgradeFacts() {
    UpgradeFacts facts;
    facts.folderPresent = UpgradeFolderPresent();
    facts.unitVersion = m_global.ReadVersion();
    facts.upgradeVersion = m_global.ReadUpgradeVersion();
    facts.sdPresent = m_record.bSdPresent == 1;
    facts.sdLocked = m_record.bSdLocked == 1;
    const uint64_t free = m_services.sdFreeBytes ? m_services.sdFreeBytes() : 0;
    facts.freeBytes =
        free > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(free);
    facts.packageBytes = ReadPackageBytes();
    return facts;
}

void PopupController::OnUpgradeYes() {
    DebugLog("\nCONTROLLER receive_ POPUP_GUI_UPGRADE_YES\n");
    switch (JudgeUpgrade(ReadUpgradeFacts())) {
    case UpgradeVerdict::kNoUsableUpgrade:
        m_services.messages.PostToAll(c2g::POPUP_CTR_CREATE_POPUP_SCREEN, kind::kNoUsableUpgrade);
        return;
    case UpgradeVerdict::kSdLocked:
        m_services.messages.Post(PeerWindow::kPopup, c2g::POPUP_CTR_CREATE_POPUP_SCREEN,
                                 kind::kSdLockedDuringUpgrade);
        return;
    case UpgradeVerdict::kNoSpace:
        m_services.messages.Post(PeerWindow::kPopup, c2g::POPUP_CTR_CREATE_POPUP_SCREEN,
                                 kind::kNoSpaceForUpgrade);
        return;
    case UpgradeVerdict::kStart:
        m_global.RunUpgradeView();
        m_global.BringToFront(PeerWindow::kUpgrade);
        m_global.ClosePopup();
        return;
    }
}

void PopupController::OnNoCardOk() {
    DebugLog("\nCONTROLLER receive_ POPUP_GUI_UPGRADE_NOSDCARD_OK\n");
    m_global.BringToFront(m_upgradeOrigin == kFromSetting ? PeerWindow::kSetting
                                                          : PeerWindow::kMain);
    m_global.ClosePopup();
}

void PopupController::OnUpgradeOk() {
    DebugLog("\nCONTROLLER receive_ POPUP_GUI_UPGRADE_OK\n");
    m_services.board.ResetSystem();
}

void PopupController::OnTurnOnDmb() {
    DebugLog("\n\nPOPUP_GUI_TURNON_DMBPOPUP_GUI_TURNON_DMBPOPUP_GUI_TURNON_DMBPOPUP_GUI_TURNON_"
             "DMBPOPUP_GUI_TURNON_DMBPOPUP_GUI_TURNON_DMB\n\n\n");
    // The remote's DMB key is waiting: turning DMB on finishes that start
    // and takes the popup away itself.
    if (m_global.DmbByRemote()) {
        m_global.TurnOnDMB();
        return;
    }
    if (m_global.IsRunning(PeerWindow::kNavi)) {
        m_global.NaviShowHide();
        m_global.NaviToFront();
        m_global.TurnOnDMB();
        m_global.HideWnd(PeerWindow::kPopup);
    } else {
        m_global.TurnOnDMB();
    }
    m_global.ClosePopup();
}

void PopupController::OnTurnOnMovie() {
    m_global.TurnOnMovie();
}

// The popup says it is up. Its window is taken by its title, not from the
// message: any program could send a handle.
void PopupController::OnPopupInit() {
    DebugLog("\n\nnCONTROLLER___receive POPUP_GUI_INIT");
    if (m_services.windows.Lookup(PeerWindow::kPopup))
        m_services.windows.Minimize(PeerWindow::kPopup);
}

} // namespace popup
