// `MessageGlobal`: the channel-message ids and the window handles of the
// unit's programs, found by title, with the ways a GUI program reaches the
// controller and the checks its window procedure makes on what arrives.
//
// A GUI program has one instance, `g_MessageGlobal` (gui_message_global.h),
// filled once by an explicit start-up call and never refreshed: a peer
// that starts later keeps handle 0 in this process. The controller builds
// its own form on this class (ControllerMessageGlobal), which refreshes the
// cache and has more operations.
#pragma once

#include "common/peer_window.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The windows of the cache and their titles (common/peer_window.h).
using ipc::kPeerWindowCount;
using ipc::PeerTitle;
using ipc::PeerWindow;

class MessageGlobal {
  public:
    // The longest a send to another program's window waits for it.
    static constexpr UINT kPeerSendTimeoutMs = 3000;

    // The start-up, in this order: registerMessages; the handles from
    // m_hwndMainGUI to m_hwndQarviGUI to 0; findWindows; the controller's
    // window; printHandles.
    void init();

    // "GUI_TO_CONTROLLER_MSG" into m_uiMsgGuiToController, then
    // "CONTROLLER_TO_GUI_MSG" into m_uiMsgControllerToGui.
    void registerMessages();
    // Looks up, in this order, the main menu, music, movie, photo,
    // settings, DMB, screen saver, parking line, AV input and quick bar
    // windows and the navigation; the controller, popup and upgrade
    // handles are left as they are.
    void findWindows();
    // Looks one window up by its title into its handle; returns it (0 when
    // no window has that title now).
    HWND findWindow(PeerWindow peer);
    // The cached handle (0: not running, or not known to this process).
    HWND window(PeerWindow peer) const;
    // Forgets a window (its handle becomes 0).
    void forgetWindow(PeerWindow peer);

    // The start-up dump of the cache, one "\n\nMESSAGEGLOBAL___Init ..."
    // line per handle, written to stdout by printHandles.
    std::vector<std::string> handleDump() const;
    void printHandles() const;

    // To the controller, "GUI_TO_CONTROLLER_MSG" with wParam the code and
    // lParam the value. Post returns at once; send returns after the
    // controller handled it. Both return 0 whatever happened.
    int postMessageToController(int code, int value);
    int sendMessageToController(int code, int value);
    // WM_COPYDATA to the controller, wParam our "GUI_TO_CONTROLLER_MSG" id,
    // {dwData code, cbData size, lpData data}; the data need live only for
    // the call. Paths go as UTF-16 without terminator (size = 2 x chars).
    // A negative size, or data missing for a non-zero size, sends nothing.
    // Returns 0.
    int sendToControllerWithData(int code, int size, const void* data);
    // "CONTROLLER_TO_GUI_MSG" with the code and value sent to every
    // top-level window, as if the controller had sent it. Each window is
    // waited for at most kPeerSendTimeoutMs and a hung one not at all, so
    // a window that stopped answering cannot hold the caller; the others
    // have handled the code when it returns. Returns 0.
    int sendToAllGUI(int code, int value);

    // The receiving side. A controller code arrives as the message
    // m_uiMsgControllerToGui (wParam a code, or a channel with the code in
    // lParam). A WM_COPYDATA record is taken only when its wParam is that
    // id: acceptCopyData gives the record then, and nullptr for any other
    // message, wParam or a missing record.
    bool isControllerMessage(UINT message) const;
    const COPYDATASTRUCT* acceptCopyData(UINT message, WPARAM wParam, LPARAM lParam) const;

    // Members in their fixed order; each a 32-bit value on the unit.
    UINT m_uiMsgGuiToController = 0;
    UINT m_uiMsgControllerToGui = 0;
    uint32_t m_reserved = 0;
    HWND m_hwndMainGUI = nullptr;
    HWND m_hwndMusicGUI = nullptr;
    HWND m_hwndMovieGUI = nullptr;
    HWND m_hwndPhotoGUI = nullptr;
    HWND m_hwndSettingGUI = nullptr;
    HWND m_hwndDMBGUI = nullptr;
    HWND m_hwndScreenSaverGUI = nullptr;
    HWND m_hwndRevguideGUI = nullptr;
    HWND m_hwndTelmoGUI = nullptr;
    HWND m_hwndController = nullptr;
    HWND m_hwndPopupGUI = nullptr;
    HWND m_hwndQarviGUI = nullptr;
    HWND m_hwndSwiftbarGUI = nullptr;
    HWND m_hwndUpgradeGUI = nullptr;

  protected:
    HWND& slot(PeerWindow peer);
    // The record of a WM_COPYDATA whose wParam is channelId (never 0).
    static const COPYDATASTRUCT* copyDataOnChannel(UINT channelId, UINT message, WPARAM wParam,
                                                   LPARAM lParam);
};
