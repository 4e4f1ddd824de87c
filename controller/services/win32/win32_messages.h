// The controller's messages on the real system, through its window cache
// `g_MessageGlobal`; the close requests and window controls by title go
// to whatever window has that title now.
#pragma once

#include "services/messages.h"

#include "messaging/controller_message_global.h"

namespace controller {

class Win32Messages : public Messages {
  public:
    // How long a WM_CLOSE or a window control sent by title waits for a
    // receiver; one that stopped answering is not waited for at all.
    static constexpr UINT kSendTimeoutMs = 1000;

    explicit Win32Messages(ControllerMessageGlobal& cache) : m_cache(cache) {}

    void Post(PeerWindow window, uint32_t wParam, int32_t lParam) override;
    void Send(PeerWindow window, uint32_t wParam, int32_t lParam) override;
    void Copy(PeerWindow window, uint32_t code, const void* data, uint32_t size) override;
    void CopyToAll(uint32_t code, const void* data, uint32_t size) override;
    void CopyToMediaPrograms(uint32_t code, const void* data, uint32_t size) override;
    void PostToAll(uint32_t code, int32_t argument) override;
    void SendToAll(uint32_t code, int32_t argument) override;
    void SendNaviCommand(uint32_t command, std::optional<int32_t> value) override;
    void SendDmbClose() override;
    void PostClose(PeerWindow window) override;
    void PostCloseTo(const wchar_t* title) override;
    void SendCloseTo(const wchar_t* title) override;
    void PostRemoteKey(PeerWindow window, uint32_t key) override;
    void SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) override;

  private:
    ControllerMessageGlobal& m_cache;
};

} // namespace controller
