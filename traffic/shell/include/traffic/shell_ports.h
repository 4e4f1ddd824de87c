// What the traffic shell's channel control does to the world besides the
// receiver: the timers of its frame, the antenna-level broadcast, the
// look-up of the TPEG decoder and the send of a gathered batch to it.
#pragma once

#include <windows.h>

#include <cstdint>

namespace traffic {

class ShellPorts {
  public:
    virtual ~ShellPorts() = default;
    virtual void SetTimer(UINT_PTR id, UINT periodMs) = 0;
    virtual void KillTimer(UINT_PTR id) = 0;
    // "ANTENNA_LEVEL" to every top-level window, not waited for.
    virtual void BroadcastAntennaLevel(int32_t level) = 0;
    virtual HWND FindTpegDecoder() = 0;
    // WM_COPYDATA {0, size, bytes} with wParam 0 to the decoder; called on
    // the packet task.
    virtual void SendTpeg(HWND decoder, const uint8_t* bytes, uint32_t size) = 0;
};

// The frame window's timers and the Win32 sends.
class Win32ShellPorts : public ShellPorts {
  public:
    explicit Win32ShellPorts(HWND frame);
    void SetTimer(UINT_PTR id, UINT periodMs) override;
    void KillTimer(UINT_PTR id) override;
    void BroadcastAntennaLevel(int32_t level) override;
    HWND FindTpegDecoder() override;
    void SendTpeg(HWND decoder, const uint8_t* bytes, uint32_t size) override;

  private:
    HWND m_frame;
    UINT m_antennaLevel;
};

} // namespace traffic
