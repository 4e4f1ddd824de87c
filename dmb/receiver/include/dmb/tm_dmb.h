// `tmDmb`: the layer's thin interface to the receiver driver "DMB1:",
// opened exclusively: tuning, the scan record, the subchannel selection,
// the signal status, and the read thread that takes the driver's blocks
// and hands their parts to the layer.
#pragma once

#include "dmb/ensemble_database.h"
#include "dmb/read_block.h"
#include "dmb/receiver_variant.h"
#include "dmb/selection.h"

#include "common/receiver_driver.h"

#include <windows.h>

#include <cstdint>
#include <memory>

namespace dmb {

// Results of the driver calls.
enum TmDmbResult : int32_t {
    kTmDmbDone = 0,
    kTmDmbFailed = 1,
};

class TmDmb {
  public:
    explicit TmDmb(const ReceiverVariant& variant) : m_variant(variant) {}
    ~TmDmb() { DeInitializeEx(); }
    TmDmb(const TmDmb&) = delete;
    TmDmb& operator=(const TmDmb&) = delete;

    // `tmDmb_InitializeEx`: opens the driver, enables its messages,
    // configures it and starts the read thread (CE priority 98), which
    // hands every block to `sinks` until the driver is closed. Nothing is
    // left open when it fails.
    TmDmbResult InitializeEx(ReadBlockSinks sinks);
    // `tmDmb_DeInitializeEx`: stops decoding and asks the read thread to
    // end, waiting for it within the variant's bound; the driver is closed
    // once the thread has ended (by the thread itself when it outlives the
    // wait). Does nothing when the driver is not open.
    void DeInitializeEx();
    bool IsOpen() const { return static_cast<bool>(m_session); }

    // `tmDmb_SelectFrequencyEx`: stops decoding, then tunes.
    TmDmbResult SelectFrequencyEx(uint32_t freq);
    // `tmDmb_getEnsembleInfoEx`: the tuned multiplex into the slot; the
    // traffic shell's build then reads its scan signal.
    TmDmbResult GetEnsembleInfoEx(EnsembleDesc& slot);
    // `tmDmb_SetChannelEx`: stops decoding, then selects the list's
    // subchannels (the traffic shell's build: its first, packet-data entry).
    TmDmbResult SetChannelEx(const SelectionList* list);
    // `tmDmb_StopEx`.
    TmDmbResult StopEx();
    // `tmDmb_signalStatusEx2`.
    TmDmbResult SignalStatusEx2(receiver_driver::SignalStatus& status);

    uint32_t LastFrequency() const { return m_lastFrequency; }

  private:
    struct Session;
    static DWORD WINAPI ReadThread(void* parameter);

    bool Control(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize);
    void Stop();

    const ReceiverVariant& m_variant;
    std::shared_ptr<Session> m_session;
    HANDLE m_readThread = nullptr;
    uint32_t m_lastFrequency = 0;
};

} // namespace dmb
