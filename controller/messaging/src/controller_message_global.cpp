#include "messaging/controller_message_global.h"

#include "common/message_names.h"

#include <ce/bounded_send.h>
#include <ce/copy_data.h>

namespace controller {
namespace {

// The order of the copy to all windows; the DMB is in it twice.
const PeerWindow kCopyToAllOrder[] = {
    PeerWindow::kTelmo, PeerWindow::kDmb,      PeerWindow::kMain,     PeerWindow::kMovie,
    PeerWindow::kMusic, PeerWindow::kDmb,      PeerWindow::kRevguide, PeerWindow::kPhoto,
    PeerWindow::kPopup, PeerWindow::kSwiftbar, PeerWindow::kSetting,  PeerWindow::kUpgrade,
};

const PeerWindow kMediaPrograms[] = {
    PeerWindow::kMovie,
    PeerWindow::kMusic,
    PeerWindow::kPhoto,
    PeerWindow::kDmb,
};

constexpr int kNotRunning = 1;
constexpr int kSent = 0;

// A send that gives up on a receiver that stopped answering.
void SendBounded(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    ce::SendBounded(target, message, wParam, lParam, ControllerMessageGlobal::kPeerSendTimeoutMs);
}

void CopyBounded(HWND target, WPARAM wParam, DWORD code, const void* data, DWORD size) {
    ce::SendCopyData(target, wParam, code, data, size, ControllerMessageGlobal::kPeerSendTimeoutMs);
}

} // namespace

ControllerMessageGlobal g_MessageGlobal;

void ControllerMessageGlobal::init() {
    MessageGlobal::init();
    m_uiMsgCloseDmbApplication = RegisterWindowMessageW(ipc::message_name::CLOSE_DMB_APPLICATION);
}

void ControllerMessageGlobal::cacheOwnWindow(HWND frame) {
    m_ownWindow = frame;
    m_hwndController = frame;
}

HWND ControllerMessageGlobal::findWindow(PeerWindow peer) {
    if (peer == PeerWindow::kController && m_ownWindow != nullptr)
        return m_hwndController = m_ownWindow;
    return MessageGlobal::findWindow(peer);
}

int ControllerMessageGlobal::send(PeerWindow peer, WPARAM wParam, LPARAM lParam) {
    HWND target = window(peer);
    if (target == nullptr)
        return kNotRunning;
    SendBounded(target, m_uiMsgControllerToGui, wParam, lParam);
    return kSent;
}

int ControllerMessageGlobal::post(PeerWindow peer, WPARAM wParam, LPARAM lParam) {
    HWND target = window(peer);
    if (target == nullptr)
        return kNotRunning;
    PostMessageW(target, m_uiMsgControllerToGui, wParam, lParam);
    return kSent;
}

int ControllerMessageGlobal::copy(PeerWindow peer, DWORD code, const void* data, DWORD size) {
    HWND target = window(peer);
    if (target == nullptr)
        return kNotRunning;
    CopyBounded(target, m_uiMsgControllerToGui, code, data, size);
    return kSent;
}

int ControllerMessageGlobal::closeDmb() {
    if (m_hwndDMBGUI == nullptr)
        return kNotRunning;
    SendBounded(m_hwndDMBGUI, m_uiMsgCloseDmbApplication, 0, 0);
    return kSent;
}

int ControllerMessageGlobal::navigationCommand(DWORD command, const void* data, DWORD size) {
    if (m_hwndQarviGUI == nullptr)
        return kNotRunning;
    CopyBounded(m_hwndQarviGUI, 0, command, data, size);
    return kSent;
}

// The controller's own window runs on this thread: a plain send is a call.
int ControllerMessageGlobal::sendToSelf(WPARAM code, LPARAM argument) {
    if (m_hwndController == nullptr)
        return kNotRunning;
    SendMessageW(m_hwndController, m_uiMsgGuiToController, code, argument);
    return kSent;
}

int ControllerMessageGlobal::postToSelf(WPARAM code, LPARAM argument) {
    if (m_hwndController == nullptr)
        return kNotRunning;
    PostMessageW(m_hwndController, m_uiMsgGuiToController, code, argument);
    return kSent;
}

int ControllerMessageGlobal::copyToSelf(DWORD code, const void* data, DWORD size) {
    if (m_hwndController == nullptr)
        return kNotRunning;
    COPYDATASTRUCT record = {code, size, const_cast<void*>(data)};
    SendMessageW(m_hwndController, WM_COPYDATA, m_uiMsgGuiToController,
                 reinterpret_cast<LPARAM>(&record));
    return kSent;
}

int ControllerMessageGlobal::sendToAll(WPARAM code, LPARAM argument) {
    SendBounded(HWND_BROADCAST, m_uiMsgControllerToGui, code, argument);
    return 0;
}

int ControllerMessageGlobal::postToAll(WPARAM code, LPARAM argument) {
    PostMessageW(HWND_BROADCAST, m_uiMsgControllerToGui, code, argument);
    return 0;
}

int ControllerMessageGlobal::copyToAll(DWORD code, const void* data, DWORD size) {
    for (PeerWindow peer : kCopyToAllOrder)
        copy(peer, code, data, size);
    return 0;
}

int ControllerMessageGlobal::copyToMediaPrograms(DWORD code, const void* data, DWORD size) {
    for (PeerWindow peer : kMediaPrograms)
        copy(peer, code, data, size);
    return 0;
}

bool ControllerMessageGlobal::isGuiMessage(UINT message) const {
    return m_uiMsgGuiToController != 0 && message == m_uiMsgGuiToController;
}

const COPYDATASTRUCT* ControllerMessageGlobal::acceptCopyDataFromGui(UINT message, WPARAM wParam,
                                                                     LPARAM lParam) const {
    return copyDataOnChannel(m_uiMsgGuiToController, message, wParam, lParam);
}

} // namespace controller
