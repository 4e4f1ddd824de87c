// `CNetworkManager`: the receiver layer. It keeps the ensemble database,
// scans the band one frequency at a time, turns a chosen service into the
// driver's subchannel selection, and feeds the driver's blocks to three
// sinks: slot 0 the TPEG packets (through the packet task), slot 1 the
// audio and video stream bytes (on the read thread), slot 2 the FIC area.
//
// Receivers are numbered 0 and 1 and an operation's range is given by a
// receiver argument 0, 1 or 2 (both); with chip configuration 0, the only
// one the programs use, every such argument means receiver 0. An argument
// above 2 is refused with 1.
#pragma once

#include "dmb/ensemble_database.h"
#include "dmb/packet_task.h"
#include "dmb/receiver_variant.h"
#include "dmb/selection.h"
#include "dmb/tm_dmb.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace dmb {

// (kind, bytes, length); the kind is 0 or 1 for the stream sink, 0 for
// the TPEG packet sink.
using DataSink = std::function<void(int32_t kind, const uint8_t* bytes, uint32_t length)>;

enum SinkSlot : int32_t {
    kSinkTpegPacket = 0,
    kSinkStream = 1,
    kSinkFic = 2,
};

// ScanStep results.
enum ScanStepResult : int32_t {
    kScanStepDone = 0,     // a step was made (for the traffic shell: a multiplex was found)
    kScanStepFailed = 1,   // a bad receiver argument; for the traffic shell also no multiplex
    kScanStepBandDone = 4, // every frequency was scanned
};

class CNetworkManager {
  public:
    explicit CNetworkManager(const ReceiverVariant& variant = kDmbReceiver);
    ~CNetworkManager();
    CNetworkManager(const CNetworkManager&) = delete;
    CNetworkManager& operator=(const CNetworkManager&) = delete;

    // Sinks are registered before InitModem; the read thread keeps the
    // ones it started with.
    void RegisterCallback(DataSink sink, int32_t slot);
    int32_t GetModemChipConfig() const { return m_chipConfig; }
    void SetModemChipConfig(int32_t config) { m_chipConfig = config; }
    int32_t GetTpegBroadcaster() const { return m_tpegBroadcaster; }
    void SetTpegBroadcaster(int32_t broadcaster) { m_tpegBroadcaster = broadcaster; }

    // Clears the database and opens the driver: 0, or 1 without a driver.
    int32_t InitModem();
    void DeInitModem();
    bool IsModemOpen() const { return m_driver.IsOpen(); }

    int32_t ClearEnsembles(uint32_t receiver);
    // Tunes the frequency at the scan index, scans its multiplex into the
    // next slot and moves the index on.
    int32_t ScanStep(uint32_t receiver);
    int32_t GetScanStatus(uint32_t* ensembleCount, uint32_t* frequencyCount, uint8_t* videoTotal,
                          uint8_t* audioTotal, uint8_t* otherTotal, uint32_t receiver) const;
    // Copies the ensemble's 16 service records and its service count.
    int32_t GetEnsembleServices(uint32_t receiver, uint32_t ensemble,
                                ServiceDesc (&services)[kMaxServices], uint16_t* count) const;
    // Tunes to the ensemble's frequency.
    int32_t SelectEnsemble(int32_t ensemble, uint32_t receiver);
    // The type of the selected component, -1 for a bad argument or selection.
    int32_t GetComponentType(uint32_t receiver) const;
    int32_t IsComponentRunning(uint32_t receiver) const;
    // Builds the selection list of the stored selection for this build.
    int32_t SetChannelInfoA(SelectionList& list, uint32_t receiver, int32_t* packetData);
    int32_t StartComponent(int32_t ensemble, int32_t service, int32_t component, uint32_t receiver);
    void StopComponent(int32_t ensemble, int32_t service, int32_t component, uint32_t receiver);
    // 0 with the status read and the level mapped from the CER; 1 when it
    // cannot be read, with every output saying no signal.
    int32_t GetSignalStatus(uint32_t* ber, uint32_t* cer, uint32_t* rssi, int32_t* level);

    int32_t SaveEDB(const char* path, uint32_t receiver) const;
    // Replaces the database with the file's.
    int32_t LoadEDB(const char* path, uint32_t receiver);

    const EnsembleDatabase& Database() const { return *m_database; }
    uint32_t ScanIndex() const { return m_scanIndex; }
    uint32_t FrequencyCount() const { return m_frequencyCount; }
    const ServiceSelection& Selection() const { return m_selection; }
    bool PacketTaskRunning() const { return m_packetTask->Running(); }
    const ReceiverVariant& Variant() const { return m_variant; }

  private:
    bool TrafficBuild() const { return m_variant.selection == SelectionKind::kTpegOnly; }
    int32_t StartDmbComponent();
    int32_t StartTrafficComponent();
    void StartPacketTask();

    const ReceiverVariant& m_variant;
    std::unique_ptr<EnsembleDatabase> m_database;
    uint8_t m_frequencyCount = 0;
    uint32_t m_frequencies[receiver_driver::kFrequencyCount] = {};
    uint32_t m_scanIndex = 0;
    ServiceSelection m_selection;
    bool m_componentRunning = false;
    int32_t m_tpegBroadcaster = kTpegKbs;
    int32_t m_chipConfig = 0;
    int32_t m_packetDataFlag = 0;
    DataSink m_sinks[3];
    TmDmb m_driver;
    std::shared_ptr<PacketTask> m_packetTask;
};

} // namespace dmb
