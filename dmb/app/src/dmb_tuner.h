// What the DMB program's logic asks of the tuner control (CTDMBCtrl):
// the channel list, playing and stopping, the scan, the volume, the video
// rectangle, the signal and the last dynamic label.
#pragma once

#include "dmb/channel_item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dmb {

struct SignalReading {
    uint32_t ber = 0;
    uint32_t cer = 0;
    uint32_t rssi = 0;
};

class DmbTuner {
  public:
    virtual ~DmbTuner() = default;

    // Every service found, in ensemble and service order.
    virtual std::vector<ChannelItem> ChannelList() const = 0;
    // 1 when a player was opened for the item.
    virtual int32_t Play(const ChannelItem& item) = 0;
    virtual void Stop() = 0;
    // Scans the band; its progress and end come as the tuner's messages.
    virtual void StartScan() = 0;
    // Stops a scan, playback and the receiver, at close.
    virtual void Close() = 0;
    // Level 0 to 10.
    virtual void SetVolume(int32_t level) = 0;
    virtual void SetDisplayRect(int x, int y, int width, int height) = 0;
    virtual SignalReading GetSignal() = 0;
    virtual std::wstring DlsText() const = 0;
    // Finds the TPEG decoder's window now; without it the TPEG stream is
    // dropped for the program's life.
    virtual void ConnectTpegDecoder() = 0;
};

} // namespace dmb
