// `CTmiCallFunctions`: the traffic shell's channel control. It opens the
// receiver with the shell's build of the receiver layer, finds the band's
// TPEG services (by a scan, one step per timer tick, when it has no
// database), keeps the one chosen tuned, watches its signal every two
// seconds, broadcasts the antenna level, moves to another TPEG channel or
// scans again when the level stays bad for ten seconds, and forwards the
// TPEG packets to the outside decoder. Everything but the sinks runs on
// the frame's UI thread from its timers; the TPEG sink runs on the packet
// task and uses only the gatherer and the decoder's handle.
//
// The controller starts the TPEG decoder right before the shell, without
// waiting for its window; a decoder not found at start is looked for
// again, once a second, while packets come, so the shell's stream is not
// lost for its whole run.
#pragma once

#include "traffic/channel_walk.h"
#include "traffic/rescan_arming.h"
#include "traffic/shell_ports.h"
#include "traffic/tpeg_channel_list.h"

#include "dmb/network_manager.h"
#include "dmb/selection.h"
#include "dmb/tpeg_gatherer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace traffic {

// The frame's timers.
constexpr UINT_PTR kTimerSignalWatch = 201;
constexpr UINT_PTR TID_RESCAN = 202;
constexpr UINT_PTR kTimerScanStep = 7026;

constexpr UINT kSignalWatchMs = 2000;
constexpr UINT kRetryMs = 300;
constexpr UINT kScanStepMs = 10;

class CTmiCallFunctions {
  public:
    explicit CTmiCallFunctions(ShellPorts& ports);
    ~CTmiCallFunctions();
    CTmiCallFunctions(const CTmiCallFunctions&) = delete;
    CTmiCallFunctions& operator=(const CTmiCallFunctions&) = delete;

    // Opens the receiver, takes the stored database or starts a scan, finds
    // the TPEG decoder and chooses a channel. False without a receiver: the
    // shell then stays without reception and broadcasts nothing.
    bool Start();
    // From WM_TIMER.
    void TimerProcessing(UINT_PTR id);
    // From WM_DESTROY: stops the channel and every timer and closes the
    // receiver.
    void Close();

    int32_t ModemReStart();
    void StartScan();
    void ChooseChannel();
    void StopChannel();
    void BuildChannelList();

    const std::vector<TpegChannelItem>& Channels() const { return m_channels; }
    const TpegChannelItem& CurrentChannel() const { return m_current; }
    int32_t Level() const { return m_nLevel; }
    bool RescanArmed() const { return m_arming.Armed(); }
    uint16_t SelectIndex() const { return m_walk.SelectIndex(); }
    dmb::CNetworkManager& Layer() { return *m_layer; }

  private:
    void OnSignalWatch();
    void OnRescan();
    void OnScanStep();
    // Starts the list's entry `index`; 0, or the layer's failure.
    int32_t StartChannel(size_t index);
    void TpegSink(const uint8_t* bytes, uint32_t length);
    // The decoder's handle, looked for again when it was missing.
    HWND Decoder();
    void EwsSink(int32_t kind, uint32_t length);

    static constexpr DWORD kDecoderSearchMs = 1000;

    ShellPorts& m_ports;
    std::unique_ptr<dmb::CNetworkManager> m_layer;
    std::vector<TpegChannelItem> m_channels;
    ChannelWalk m_walk;
    RescanArming m_arming;
    dmb::ServiceSelection m_selection;
    TpegChannelItem m_current;
    int32_t m_nLevel = 0;
    bool m_opened = false;
    std::atomic<HWND> m_decoder{nullptr};
    // When the packet task last looked for a decoder that was not there.
    DWORD m_decoderSought = 0;
    dmb::TpegGatherer m_gatherer;
};

} // namespace traffic
