#include "win32_navlink_ports.h"

#include "debug_log.h"
#include "messaging/controller_message_global.h"

#include "common/io_control.h"

namespace navlink {

void Win32NavLinkPorts::SetMediaVolume(int32_t volume) {
    controller::RunHook(m_hooks.setMediaVolume, "media object", volume);
}

void Win32NavLinkPorts::SetTelmoVolume(int32_t volume) {
    ::SetTelmoVolume(volume);
}

void Win32NavLinkPorts::SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ::SetTelmoSize(left, top, right, bottom);
}

void Win32NavLinkPorts::SetVolumeLevel(int32_t level) {
    m_setVolumeLevel(level);
}

void Win32NavLinkPorts::WriteSettings() {
    if (!m_store.Write())
        controller::DebugLog("\n\nCONTROLLER___settings not written\n");
}

bool Win32NavLinkPorts::IsDmbForeground() {
    HWND dmb = controller::g_MessageGlobal.window(PeerWindow::kDmb);
    return dmb != nullptr && GetForegroundWindow() == dmb;
}

} // namespace navlink
