#include "dmb/network_manager.h"

#include "dmb/color_log.h"
#include "dmb/ensemble_file.h"
#include "dmb/signal_level.h"

#include "common/receiver_driver.h"

#include <ce/debug.h>

#include <cstring>

namespace dmb {

namespace rd = receiver_driver;

namespace {

constexpr uint32_t kBothReceivers = 2;

bool ValidReceiver(uint32_t receiver) {
    return receiver <= kBothReceivers;
}

} // namespace

CNetworkManager::CNetworkManager(const ReceiverVariant& variant)
    : m_variant(variant), m_database(new EnsembleDatabase()), m_driver(variant),
      m_packetTask(std::make_shared<PacketTask>()) {}

CNetworkManager::~CNetworkManager() {
    DeInitModem();
}

void CNetworkManager::RegisterCallback(DataSink sink, int32_t slot) {
    if (slot >= kSinkTpegPacket && slot <= kSinkFic)
        m_sinks[slot] = std::move(sink);
}

int32_t CNetworkManager::InitModem() {
    m_database->Clear();
    m_frequencyCount = rd::kFrequencyCount;
    m_scanIndex = 0;
    m_componentRunning = false;

    ReadBlockSinks sinks;
    if (m_variant.dispatchesStreams && m_sinks[kSinkStream]) {
        DataSink stream = m_sinks[kSinkStream];
        sinks.stream = [stream](int32_t kind, const uint8_t* bytes, uint32_t length) {
            stream(kind, bytes, length);
        };
    }
    std::shared_ptr<PacketTask> packets = m_packetTask;
    sinks.packet = [packets](const uint8_t* bytes, uint32_t length) {
        packets->Write(bytes, length);
    };
    DataSink fic = m_sinks[kSinkFic];
    sinks.fic = [fic](const uint8_t* area, uint32_t length) {
        NKDbgPrintfW(L"tmDmb_FIDCCallBack\r\n");
        if (fic)
            fic(0, area, length);
    };
    const int32_t result = m_driver.InitializeEx(std::move(sinks));
    std::memcpy(m_frequencies, rd::kFrequencies, sizeof(m_frequencies));
    return result;
}

void CNetworkManager::DeInitModem() {
    if (TrafficBuild() && m_chipConfig != 0 && m_chipConfig != 1)
        return;
    m_packetTask->Stop();
    m_driver.DeInitializeEx();
    m_componentRunning = false;
}

int32_t CNetworkManager::ClearEnsembles(uint32_t receiver) {
    if (!ValidReceiver(receiver))
        return 1;
    m_database->Clear();
    m_scanIndex = 0;
    return 0;
}

int32_t CNetworkManager::ScanStep(uint32_t receiver) {
    if (!ValidReceiver(receiver))
        return kScanStepFailed;
    if (m_scanIndex >= m_frequencyCount)
        return kScanStepBandDone;
    EnsembleDatabase& db = *m_database;
    bool found = false;
    if (db.ensemble_count < kMaxEnsembles &&
        m_driver.SelectFrequencyEx(m_frequencies[m_scanIndex]) == kTmDmbDone) {
        EnsembleDesc& slot = db.ensembles[db.ensemble_count];
        if (m_driver.GetEnsembleInfoEx(slot) == kTmDmbDone) {
            AddToTotal(db.video_total, slot.video_count);
            AddToTotal(db.audio_total, slot.audio_count);
            AddToTotal(db.other_total, slot.data_count);
            ++db.ensemble_count;
            found = true;
        }
    }
    ++m_scanIndex;
    if (!found && m_variant.reportsEmptyFrequency)
        return kScanStepFailed;
    return kScanStepDone;
}

int32_t CNetworkManager::GetScanStatus(uint32_t* ensembleCount, uint32_t* frequencyCount,
                                       uint8_t* videoTotal, uint8_t* audioTotal,
                                       uint8_t* otherTotal, uint32_t receiver) const {
    if (!ValidReceiver(receiver))
        return 1;
    const EnsembleDatabase& db = *m_database;
    if (ensembleCount != nullptr)
        *ensembleCount = db.ensemble_count;
    if (frequencyCount != nullptr)
        *frequencyCount = m_frequencyCount;
    if (videoTotal != nullptr)
        *videoTotal = db.video_total;
    if (audioTotal != nullptr)
        *audioTotal = db.audio_total;
    if (otherTotal != nullptr)
        *otherTotal = db.other_total;
    return 0;
}

int32_t CNetworkManager::GetEnsembleServices(uint32_t receiver, uint32_t ensemble,
                                             ServiceDesc (&services)[kMaxServices],
                                             uint16_t* count) const {
    const EnsembleDatabase& db = *m_database;
    if (!ValidReceiver(receiver) || ensemble >= db.ensemble_count || ensemble >= kMaxEnsembles)
        return 1;
    const EnsembleDesc& desc = db.ensembles[ensemble];
    std::memcpy(static_cast<void*>(services), desc.svr_desc, sizeof(services));
    if (count != nullptr)
        *count = desc.svr_count < kMaxServices ? desc.svr_count : kMaxServices;
    return 0;
}

int32_t CNetworkManager::SelectEnsemble(int32_t ensemble, uint32_t receiver) {
    const EnsembleDatabase& db = *m_database;
    if (!ValidReceiver(receiver) || ensemble < 0 ||
        static_cast<uint32_t>(ensemble) >= db.ensemble_count ||
        static_cast<uint32_t>(ensemble) >= kMaxEnsembles)
        return 1;
    return m_driver.SelectFrequencyEx(db.ensembles[ensemble].freq);
}

int32_t CNetworkManager::GetComponentType(uint32_t receiver) const {
    if (!ValidReceiver(receiver))
        return -1;
    const EnsembleDatabase& db = *m_database;
    const ServiceSelection& s = m_selection;
    if (s.ensemble < 0 || static_cast<uint32_t>(s.ensemble) >= db.ensemble_count ||
        static_cast<uint32_t>(s.ensemble) >= kMaxEnsembles)
        return -1;
    const EnsembleDesc& ensemble = db.ensembles[s.ensemble];
    if (s.service < 0 || s.service >= ensemble.svr_count ||
        static_cast<uint32_t>(s.service) >= kMaxServices)
        return -1;
    const ServiceDesc& service = ensemble.svr_desc[s.service];
    if (s.component < 0 || s.component >= service.comp_count ||
        static_cast<uint32_t>(s.component) >= kMaxComponents)
        return -1;
    return service.comp_desc[s.component].type;
}

int32_t CNetworkManager::IsComponentRunning(uint32_t receiver) const {
    return ValidReceiver(receiver) && m_componentRunning ? 1 : 0;
}

int32_t CNetworkManager::SetChannelInfoA(SelectionList& list, uint32_t receiver,
                                         int32_t* packetData) {
    list = SelectionList{};
    if (!ValidReceiver(receiver))
        return 1;
    SelectionResult built;
    if (TrafficBuild()) {
        built = BuildTrafficSelection(*m_database, m_selection, m_tpegBroadcaster, m_chipConfig);
        if (built.packetData && m_tpegBroadcaster == kTpegKbs) {
            const ServiceDesc& service =
                m_database->ensembles[m_selection.ensemble].svr_desc[m_selection.service];
            ColorMsg(kColorInfo, L"m_Ensemble[0][%d].svr_desc[%d].sid-(%x)", m_selection.ensemble,
                     m_selection.service, service.sid);
        }
        if (built.unsupported)
            ColorMsg(kColorError, L"==> [Multi]  not supported TSP...");
        if (built.list.select_count != 0) {
            ColorMsg(kColorInfo, L"==> [Multi]  %s...", built.broadcaster->logLabel);
            NKDbgPrintfW(L"%s - %d \r\n", L"CNetworkManager::SetChannelInfoA", 351);
        }
    } else {
        built = BuildDmbSelection(*m_database, m_selection, m_tpegBroadcaster);
        if (built.unsupported)
            NKDbgPrintfW(L" ==> [Multi]  not supported TSP...\r\n");
        if (built.broadcaster != nullptr)
            NKDbgPrintfW(L" ==> [Multi]  %s...\r\n", built.broadcaster->logLabel);
    }
    if (!built.ok)
        return 1;
    list = built.list;
    if (packetData != nullptr)
        *packetData = built.packetData ? 1 : 0;
    return 0;
}

void CNetworkManager::StartPacketTask() {
    if (m_packetDataFlag != 0 && !m_packetTask->Running()) {
        DataSink tpeg = m_sinks[kSinkTpegPacket];
        m_packetTask->Start([tpeg](int32_t kind, const uint8_t* packet, uint32_t length) {
            if (tpeg)
                tpeg(kind, packet, length);
        });
    }
}

int32_t CNetworkManager::StartComponent(int32_t ensemble, int32_t service, int32_t component,
                                        uint32_t receiver) {
    if (!ValidReceiver(receiver))
        return 1;
    m_selection = {ensemble, service, component};
    return TrafficBuild() ? StartTrafficComponent() : StartDmbComponent();
}

int32_t CNetworkManager::StartDmbComponent() {
    m_packetDataFlag = 0;
    SelectionList list;
    if (SetChannelInfoA(list, 0, &m_packetDataFlag) != 0) {
        NKDbgPrintfW(L"set channel info error\r\n");
        return 1;
    }
    NKDbgPrintfW(L" #==> stParam.select_count   : %d \r\n", list.select_count);
    for (uint32_t i = 0; i < list.select_count; ++i) {
        const SelectionEntry& entry = list.entries[i];
        NKDbgPrintfW(L" #==> ulRFFreq    : %d \r\n", entry.ulRFFreq);
        NKDbgPrintfW(L" #==> ulServiceID : (0x%X) \r\n", entry.ulServiceID);
        NKDbgPrintfW(L" #==> ucSubChID   : %d \r\n", entry.ucSubChID);
        NKDbgPrintfW(L" #==> uiTmID : %d \r\n", entry.uiTmID);
    }
    if (!m_componentRunning) {
        // A selection the driver refuses decodes nothing: that is a failed
        // start, not a running component.
        if (m_driver.SetChannelEx(&list) != kTmDmbDone)
            return 1;
        m_componentRunning = true;
    }
    StartPacketTask();
    return 0;
}

int32_t CNetworkManager::StartTrafficComponent() {
    const EnsembleDatabase& db = *m_database;
    const int32_t ensemble = m_selection.ensemble;
    if (ensemble < 0 || static_cast<uint32_t>(ensemble) >= db.ensemble_count ||
        static_cast<uint32_t>(ensemble) >= kMaxEnsembles) {
        ColorMsg(kColorError, L"tmDmb_SelectFrequencyEx error");
        return 1;
    }
    ColorMsg(kColorInfo, L"m_Ensemble[MODEM_CHIP_A][%d].freq  (%x)", ensemble,
             db.ensembles[ensemble].freq);
    if (m_driver.SelectFrequencyEx(db.ensembles[ensemble].freq) != kTmDmbDone) {
        ColorMsg(kColorError, L"tmDmb_SelectFrequencyEx error");
        return 1;
    }
    m_packetDataFlag = 0;
    SelectionList list;
    if (SetChannelInfoA(list, 0, &m_packetDataFlag) != 0) {
        ColorMsg(kColorError, L"Set channel info error !!");
        return 1;
    }
    // A list left empty (not a TPEG service) decodes nothing; the start
    // still counts as made, as the shell's channel walk expects.
    if (!m_componentRunning && m_driver.SetChannelEx(&list) == kTmDmbDone)
        m_componentRunning = true;
    StartPacketTask();
    return 0;
}

void CNetworkManager::StopComponent(int32_t ensemble, int32_t service, int32_t component,
                                    uint32_t receiver) {
    if (!ValidReceiver(receiver))
        return;
    m_selection = {ensemble, service, component};
    if (!TrafficBuild())
        NKDbgPrintfW(L"%s -- %d \r\n", L"CNetworkManager::StopComponent", __LINE__);
    // Stopping never depends on the selection still being in the database.
    m_driver.StopEx();
    m_componentRunning = false;
    m_packetTask->Stop();
}

int32_t CNetworkManager::GetSignalStatus(uint32_t* ber, uint32_t* cer, uint32_t* rssi,
                                         int32_t* level) {
    rd::SignalStatus status;
    const bool read = m_driver.SignalStatusEx2(status) == kTmDmbDone;
    if (!read) {
        status.ber = kNoSignalErrorCount;
        status.cer = kNoSignalErrorCount;
        status.snr = 0;
        status.rssi = 0;
    }
    if (ber != nullptr)
        *ber = status.ber;
    if (cer != nullptr)
        *cer = status.cer;
    if (rssi != nullptr)
        *rssi = status.rssi;
    if (level != nullptr)
        *level = read ? m_variant.levelFromCer(status.cer) : kLevelNoSignal;
    return read ? 0 : 1;
}

int32_t CNetworkManager::SaveEDB(const char* path, uint32_t receiver) const {
    if (receiver >= kBothReceivers)
        return 1;
    return SaveEnsembleFile(path, *m_database, m_variant.file.format);
}

int32_t CNetworkManager::LoadEDB(const char* path, uint32_t receiver) {
    if (receiver >= kBothReceivers)
        return 1;
    m_database->Clear();
    return LoadEnsembleFile(path, *m_database, m_variant.file.format);
}

} // namespace dmb
