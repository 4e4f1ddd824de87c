#include "storage_watch/storage_change.h"

#include "storage_watch/storage_bits.h"

#include "debug_log.h"

#include "common/message_codes.h"

namespace storage_watch {

using controller::DebugLog;
using launcher::WindowId;
namespace c2g = ipc::controller_to_gui;

void StorageChange::OnDeviceBroadcast(WPARAM wParam, LPARAM) {
    if (!IsStorageChange(wParam))
        return;
    DebugLog("\n==========CHANGE DEVICE============");
    if (m_ports.IsSdPresent())
        SdInserted();
    else
        SdRemoved();
    UsbProbed(m_ports.IsUsbPresent());
    m_ports.WriteSettings();
}

void StorageChange::SdInserted() {
    DebugLog("\n==========INSERT SD CARD============");
    m_record.nSdUsedPercent = m_ports.SdUsedPercent();
    m_ports.PostToAll(c2g::CONTROLLER_2_GUI_SD_INSERTED, m_record.nSdUsedPercent);
    m_record.bSdPresent = 1;
    m_record.bSdLocked = m_global.IsSdLocked() ? 1 : 0;
    if (m_record.bTripOn == 1)
        m_global.StartTrip();
    m_global.RestartScreenSaverTimer();
}

void StorageChange::SdRemoved() {
    DebugLog("\n==========REMOVE SD CARD============");
    m_ports.PostToAll(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    m_record.nSdUsedPercent = 0;
    m_record.bSdPresent = 0;
    launcher::GlobalPrimitives& ops = m_global.Ops();
    ops.KillFrameTimer(launcher::Global::kTimerScreenSaver);
    if (!ops.Lookup(WindowId::Navi))
        return;
    m_global.ShowPopup(kNaviCardRemovedPopup);
    m_global.ShowWnd(WindowId::Popup);
    m_global.MakeTopmost(WindowId::Popup);
    ops.SetForeground(WindowId::Popup);
}

void StorageChange::UsbProbed(bool present) {
    if (present) {
        DebugLog("\n==========INSERT USB============");
        if (m_record.bUsbPresent == 0)
            m_ports.PostToAll(c2g::CONTROLLER_2_GUI_USB_STATE, 1);
        m_record.bUsbPresent = 1;
    } else {
        DebugLog("\n==========REMOVE USB============");
        if (m_record.bUsbPresent == 1)
            m_ports.PostToAll(c2g::CONTROLLER_2_GUI_USB_STATE, 0);
        m_record.bUsbPresent = 0;
    }
}

} // namespace storage_watch
