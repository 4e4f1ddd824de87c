// What the controller sends to the other programs through its window
// cache: "CONTROLLER_TO_GUI_MSG" posts and sends, WM_COPYDATA records,
// broadcasts, the navigation's commands and the close requests. A window
// whose cached handle is 0 does not run and gets nothing.
#pragma once

#include "common/peer_window.h"

#include <cstdint>
#include <optional>

namespace controller {

using ipc::PeerWindow;

class Messages {
  public:
    virtual ~Messages() = default;

    // "CONTROLLER_TO_GUI_MSG" to a cached window, plain (wParam code,
    // lParam argument) or channel form (wParam channel, lParam code).
    virtual void Post(PeerWindow window, uint32_t wParam, int32_t lParam) = 0;
    virtual void Send(PeerWindow window, uint32_t wParam, int32_t lParam) = 0;
    // WM_COPYDATA on the controller's channel to one cached window, to
    // every cached window in the copy-to-all order, or to the media
    // programs that run. Called from the UI thread and from the thumbnail
    // workers.
    virtual void Copy(PeerWindow window, uint32_t code, const void* data, uint32_t size) = 0;
    virtual void CopyToAll(uint32_t code, const void* data, uint32_t size) = 0;
    virtual void CopyToMediaPrograms(uint32_t code, const void* data, uint32_t size) = 0;
    // "CONTROLLER_TO_GUI_MSG" posted, or sent with a bound on each hung
    // receiver, to every top-level window.
    virtual void PostToAll(uint32_t code, int32_t argument) = 0;
    virtual void SendToAll(uint32_t code, int32_t argument) = 0;

    // A navigation command (WM_COPYDATA, wParam 0, no payload) to the
    // cached navigation window; an int32 payload when given.
    virtual void SendNaviCommand(uint32_t command, std::optional<int32_t> value) = 0;
    // "CLOSE_DMB_APPLICATION" to the DMB window found by its title.
    virtual void SendDmbClose() = 0;
    // WM_CLOSE posted to a cached window, posted to the window with a
    // title, or sent (with a bound on a hung receiver) to one by title.
    virtual void PostClose(PeerWindow window) = 0;
    virtual void PostCloseTo(const wchar_t* title) = 0;
    virtual void SendCloseTo(const wchar_t* title) = 0;
    // REMOTE_MESSAGE with a key posted to a cached window, as the remote's
    // driver gives it.
    virtual void PostRemoteKey(PeerWindow window, uint32_t key) = 0;
    // The trip program's window control message to a window by title.
    virtual void SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) = 0;
};

} // namespace controller
