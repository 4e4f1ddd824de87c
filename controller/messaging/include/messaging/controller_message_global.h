// The controller's `g_MessageGlobal`: the window cache of every program the
// controller talks to, with one send, post and record copy per window, the
// close request of the DMB program, the navigation commands, the
// controller's messages to itself and the broadcasts.
//
// The cache is the controller's only notion of which programs run: a
// handle of 0 means not running, and a per-window operation then sends
// nothing and returns 1 (0 when it sent). Results of the sends themselves
// are not looked at. A send to another process waits at most
// kPeerSendTimeoutMs and not at all for a receiver that stopped answering,
// so a hung program cannot stop the controller.
//
// Used from the UI thread, except copyToAll, which the thumbnail thread of
// the picture service also calls; it only reads the cache.
#pragma once

#include "ipc/message_global.h"

#include <windows.h>

namespace controller {

class ControllerMessageGlobal : public MessageGlobal {
  public:
    // The start-up of the cache (MessageGlobal::init) and the id of
    // "CLOSE_DMB_APPLICATION". Called once, before the frame exists, so
    // the controller's own window is cached again once it is titled.
    void init();

    // The controller's own frame, by its handle: from then on the cache's
    // controller window is that frame, never a window found by its title
    // (another window may carry the same title).
    void cacheOwnWindow(HWND frame);
    HWND findWindow(PeerWindow peer);

    // "CONTROLLER_TO_GUI_MSG" to one cached window, plain (wParam code,
    // lParam argument) or channel form (wParam channel, lParam code).
    int send(PeerWindow peer, WPARAM wParam, LPARAM lParam);
    int post(PeerWindow peer, WPARAM wParam, LPARAM lParam);
    // WM_COPYDATA with wParam the "CONTROLLER_TO_GUI_MSG" id and
    // {dwData code, cbData size, lpData data}.
    int copy(PeerWindow peer, DWORD code, const void* data, DWORD size);

    // "CLOSE_DMB_APPLICATION" (0, 0) to the cached DMB window.
    int closeDmb();
    // A command to the cached navigation window: WM_COPYDATA with wParam 0,
    // dwData the command and the payload if any.
    int navigationCommand(DWORD command, const void* data = nullptr, DWORD size = 0);

    // "GUI_TO_CONTROLLER_MSG" to the controller's own window, as a GUI
    // would send it; the copy's wParam is that id.
    int sendToSelf(WPARAM code, LPARAM argument);
    int postToSelf(WPARAM code, LPARAM argument);
    int copyToSelf(DWORD code, const void* data, DWORD size);

    // "CONTROLLER_TO_GUI_MSG" to every top-level window. Return 0.
    int sendToAll(WPARAM code, LPARAM argument);
    int postToAll(WPARAM code, LPARAM argument);
    // The record to each cached window in the fixed order AV input, DMB,
    // main menu, movie, music, DMB again, parking lines, photo, popup,
    // quick bar, settings, upgrade viewer; windows with handle 0 are
    // skipped, and the screen saver, the navigation and the controller
    // never get it. Returns 0.
    int copyToAll(DWORD code, const void* data, DWORD size);
    // The record to the movie, music, photo and DMB windows that run.
    // Returns 0.
    int copyToMediaPrograms(DWORD code, const void* data, DWORD size);

    // What the controller accepts: its channel message, and WM_COPYDATA
    // only with the "GUI_TO_CONTROLLER_MSG" id as wParam (nullptr else).
    bool isGuiMessage(UINT message) const;
    const COPYDATASTRUCT* acceptCopyDataFromGui(UINT message, WPARAM wParam, LPARAM lParam) const;

    UINT m_uiMsgCloseDmbApplication = 0;

    // The GUI programs' ways to the controller, and their checks, are not
    // the controller's.
    int postMessageToController(int, int) = delete;
    int sendMessageToController(int, int) = delete;
    int sendToControllerWithData(int, int, const void*) = delete;
    int sendToAllGUI(int, int) = delete;
    bool isControllerMessage(UINT) const = delete;
    const COPYDATASTRUCT* acceptCopyData(UINT, WPARAM, LPARAM) const = delete;

  private:
    HWND m_ownWindow = nullptr;
};

extern ControllerMessageGlobal g_MessageGlobal;

} // namespace controller
