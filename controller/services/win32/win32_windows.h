// The window cache and placement on the real system: the controller's
// `g_MessageGlobal` and Win32 window calls.
#pragma once

#include "services/windows.h"

#include "messaging/controller_message_global.h"

namespace controller {

class Win32Windows : public Windows {
  public:
    explicit Win32Windows(ControllerMessageGlobal& cache) : m_cache(cache) {}

    bool IsCached(PeerWindow window) override;
    bool Lookup(PeerWindow window) override;
    void LookupAll() override;
    void Forget(PeerWindow window) override;
    bool WindowExists(const wchar_t* title) override;
    bool WindowShown(const wchar_t* title) override;

    void Show(PeerWindow window) override;
    void Hide(PeerWindow window) override;
    void Minimize(PeerWindow window) override;
    void BringToFront(PeerWindow window) override;
    void BringToFrontUnshown(PeerWindow window) override;
    void MakeTopmost(PeerWindow window) override;
    void SetForeground(PeerWindow window) override;
    void SetFocus(PeerWindow window) override;
    void RaiseKeepOwner(PeerWindow window) override;
    void LowerKeepOwner(PeerWindow window) override;
    void PlaceBehind(PeerWindow window, PeerWindow above) override;
    bool IsForeground(PeerWindow window) override;
    void FillColourKey() override;

  private:
    void Place(PeerWindow window, HWND after, UINT flags);

    ControllerMessageGlobal& m_cache;
};

} // namespace controller
