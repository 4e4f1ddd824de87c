// The controller's window cache and the placement of the cached windows:
// the one way its modules look a program's window up, show, hide and raise
// it. A window "runs" while its cached handle is not 0, and every placement
// of a window that is not cached does nothing. No placement waits for the
// program that owns the window: one that stopped answering holds nothing.
#pragma once

#include "common/peer_window.h"

namespace controller {

using ipc::PeerWindow;

class Windows {
  public:
    virtual ~Windows() = default;

    // The cache.
    virtual bool IsCached(PeerWindow window) = 0;
    // Looks the window up by its title and stores the handle (0 when none);
    // returns whether one was found.
    virtual bool Lookup(PeerWindow window) = 0;
    // Refreshes the whole cache as the controller's findWindows does.
    virtual void LookupAll() = 0;
    virtual void Forget(PeerWindow window) = 0;
    // Whether a top-level window with this title exists right now.
    virtual bool WindowExists(const wchar_t* title) = 0;
    // Whether such a window exists and is shown.
    virtual bool WindowShown(const wchar_t* title) = 0;

    // Placement.
    virtual void Show(PeerWindow window) = 0;
    // Hidden and sent to the bottom without moving or sizing it.
    virtual void Hide(PeerWindow window) = 0;
    virtual void Minimize(PeerWindow window) = 0;
    // To the top, shown, a 300 ms pause, then the focus.
    virtual void BringToFront(PeerWindow window) = 0;
    // The same without showing it: a window that hid itself stays hidden.
    virtual void BringToFrontUnshown(PeerWindow window) = 0;
    // Into the topmost band, shown, then a 300 ms pause.
    virtual void MakeTopmost(PeerWindow window) = 0;
    virtual void SetForeground(PeerWindow window) = 0;
    virtual void SetFocus(PeerWindow window) = 0;
    // To the top or the bottom without changing the owner's z-order; the
    // top form shows the window, the bottom form hides it.
    virtual void RaiseKeepOwner(PeerWindow window) = 0;
    virtual void LowerKeepOwner(PeerWindow window) = 0;
    // Placed right behind another window, shown, not moved or sized.
    virtual void PlaceBehind(PeerWindow window, PeerWindow above) = 0;
    // The cached window is the foreground window.
    virtual bool IsForeground(PeerWindow window) = 0;

    // Paints the video colour key over the left half of the screen, where
    // the DMB picture shows through beside the map.
    virtual void FillColourKey() = 0;
};

} // namespace controller
