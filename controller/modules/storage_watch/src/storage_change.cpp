#include "storage_watch/storage_change.h"

#include "storage_watch/storage_bits.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/popup_kinds.h"
#include "services/frame_timers.h"

namespace storage_watch {

using controller::DebugLog;
using controller::PeerWindow;
namespace c2g = ipc::controller_to_gui;

void StorageChange::OnDeviceBroadcast(WPARAM wParam, LPARAM) {
    if (!IsStorageChange(wParam))
        return;
    DebugLog("\n==========CHANGE DEVICE============");
    if (m_services.storage.IsSdPresent())
        SdInserted();
    else
        SdRemoved();
    UsbProbed(m_services.storage.IsUsbPresent());
    m_services.store.Write();
}

void StorageChange::SdInserted() {
    DebugLog("\n==========INSERT SD CARD============");
    m_record.nSdUsedPercent = m_services.storage.SdUsedPercent();
    m_services.messages.PostToAll(c2g::CONTROLLER_2_GUI_SD_INSERTED, m_record.nSdUsedPercent);
    m_record.bSdPresent = 1;
    m_record.bSdLocked = m_global.IsSdLocked() ? 1 : 0;
    if (m_record.bTripOn == 1)
        m_global.StartTrip();
    m_global.RestartScreenSaverTimer();
}

void StorageChange::SdRemoved() {
    DebugLog("\n==========REMOVE SD CARD============");
    m_services.messages.PostToAll(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    m_record.nSdUsedPercent = 0;
    m_record.bSdPresent = 0;
    m_services.frame.KillTimer(controller::TID_SCREENSAVER);
    if (!m_services.windows.Lookup(PeerWindow::kNavi))
        return;
    m_global.ShowPopup(ipc::popup_kind::kNaviCardRemoved);
    m_global.ShowWnd(PeerWindow::kPopup);
    m_global.MakeTopmost(PeerWindow::kPopup);
    m_services.windows.SetForeground(PeerWindow::kPopup);
}

void StorageChange::UsbProbed(bool present) {
    if (present) {
        DebugLog("\n==========INSERT USB============");
        if (m_record.bUsbPresent == 0)
            m_services.messages.PostToAll(c2g::CONTROLLER_2_GUI_USB_STATE, 1);
        m_record.bUsbPresent = 1;
    } else {
        DebugLog("\n==========REMOVE USB============");
        if (m_record.bUsbPresent == 1)
            m_services.messages.PostToAll(c2g::CONTROLLER_2_GUI_USB_STATE, 0);
        m_record.bUsbPresent = 0;
    }
}

} // namespace storage_watch
