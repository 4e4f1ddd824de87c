#include "traffic/tmi_call_functions.h"

#include "dmb/color_log.h"
#include "dmb/ensemble_file.h"

#include "common/storage_paths.h"

#include <ce/debug.h>

namespace traffic {

using dmb::ColorMsg;
using dmb::kColorError;
using dmb::kColorInfo;

namespace {

constexpr const wchar_t* kStars = L"**************************************************\r\n";
const char* const kDatabasePath = dmb::kTrafficEnsembleFile.path;

} // namespace

CTmiCallFunctions::CTmiCallFunctions(ShellPorts& ports)
    : m_ports(ports), m_layer(new dmb::CNetworkManager(dmb::kTrafficReceiver)),
      m_gatherer([this](const uint8_t* bytes, uint32_t size) {
          m_ports.SendTpeg(m_decoder.load(), bytes, size);
          ColorMsg(kColorInfo, L"###[TPEG] cds.cbData (%d)", size);
      }) {}

CTmiCallFunctions::~CTmiCallFunctions() {
    Close();
}

bool CTmiCallFunctions::Start() {
    if (!m_layer)
        return false;
    dmb::CNetworkManager& layer = *m_layer;
    layer.RegisterCallback(
        [this](int32_t, const uint8_t* bytes, uint32_t length) { TpegSink(bytes, length); },
        dmb::kSinkTpegPacket);
    layer.RegisterCallback(
        [this](int32_t kind, const uint8_t*, uint32_t length) { EwsSink(kind, length); },
        dmb::kSinkFic);
    layer.SetModemChipConfig(0);
    layer.SetTpegBroadcaster(dmb::kTpegKbs);
    if (layer.InitModem() != 0) {
        ColorMsg(kColorError, L"Modem initialize error.");
        ColorMsg(kColorError, L"ModemDriverInit Error.");
        return false;
    }
    m_opened = true;

    if (GetFileAttributesW(storage::kTrafficDatabaseFile) == INVALID_FILE_ATTRIBUTES ||
        layer.LoadEDB(kDatabasePath, 0) != 0) {
        StartScan();
    } else {
        BuildChannelList();
        if (m_channels.empty())
            StartScan();
    }

    m_decoder.store(m_ports.FindTpegDecoder());
    NKDbgPrintfW(L"tpeg parser loaded (0x%x) \r\n", reinterpret_cast<uintptr_t>(m_decoder.load()));
    NKDbgPrintfW(L"Modem initialize.\r\n");
    ChooseChannel();
    return true;
}

void CTmiCallFunctions::Close() {
    if (!m_opened)
        return;
    m_opened = false;
    StopChannel();
    m_ports.KillTimer(kTimerSignalWatch);
    m_ports.KillTimer(TID_RESCAN);
    m_ports.KillTimer(kTimerScanStep);
    m_layer->DeInitModem();
    m_gatherer.Free();
}

void CTmiCallFunctions::StartScan() {
    m_walk.Reset();
    m_channels.clear();
    m_layer->ClearEnsembles(0);
    m_ports.KillTimer(kTimerSignalWatch);
    m_ports.SetTimer(kTimerScanStep, kScanStepMs);
}

void CTmiCallFunctions::BuildChannelList() {
    ChannelListReport report;
    report.ensemble = [](uint32_t, const dmb::EnsembleDesc& ensemble) {
        NKDbgPrintfW(kStars);
        NKDbgPrintfW(L"ensemble.label  (%hs)\r\n", dmb::BoundedLabel(ensemble.label).c_str());
        NKDbgPrintfW(L"ensemble.eid    (%x)\r\n", ensemble.eid);
        NKDbgPrintfW(kStars);
    };
    report.added = [](const TpegChannelItem& item, const dmb::ServiceDesc& service) {
        NKDbgPrintfW(L"svr_desc[%d].label (%hs)\r\n", item.SIndex,
                     dmb::BoundedLabel(service.label).c_str());
        NKDbgPrintfW(L"item->EIndex\t\t(%d)\r\n", item.EIndex);
        NKDbgPrintfW(L"item->Eid\t\t(%x)\r\n", item.Eid);
        NKDbgPrintfW(L"item->Freq\t\t(%x)\r\n", item.Freq);
        NKDbgPrintfW(L"item->SIndex\t\t(%d)\r\n", item.SIndex);
        NKDbgPrintfW(L"item->Sid\t\t(%x)\r\n", item.Sid);
        NKDbgPrintfW(L"item->Type\t\t(%d)\r\n", item.Type);
        NKDbgPrintfW(L"item->dwSignal   (%d)\r\n", item.dwSignal);
    };
    m_channels = BuildTpegChannelList(m_layer->Database(), report);
    NKDbgPrintfW(kStars);
    NKDbgPrintfW(L"Total TPEG Channel Count  ( %d )\r\n", static_cast<int>(m_channels.size()));
    NKDbgPrintfW(kStars);
}

int32_t CTmiCallFunctions::StartChannel(size_t index) {
    m_current = m_channels[index];
    const int32_t result = m_layer->StartComponent(m_current.EIndex, m_current.SIndex, 0, 0);
    if (result == 0) {
        m_selection = {m_current.EIndex, m_current.SIndex, 0};
        m_ports.SetTimer(kTimerSignalWatch, kSignalWatchMs);
    }
    return result;
}

void CTmiCallFunctions::ChooseChannel() {
    if (m_layer->IsComponentRunning(0))
        StopChannel();
    const ChannelStep step = m_walk.Choose(m_channels);
    if (step.action != ChannelStep::kStart) {
        m_ports.SetTimer(TID_RESCAN, kRetryMs);
        return;
    }
    if (StartChannel(step.index) != 0) {
        ColorMsg(kColorError, L"SelFrequency & Channel start error - Resscan");
        m_ports.SetTimer(TID_RESCAN, kRetryMs);
    }
}

void CTmiCallFunctions::StopChannel() {
    if (!m_layer)
        return;
    m_layer->StopComponent(m_selection.ensemble, m_selection.service, m_selection.component, 0);
    m_ports.KillTimer(kTimerSignalWatch);
}

int32_t CTmiCallFunctions::ModemReStart() {
    if (!m_layer)
        return 1;
    ColorMsg(kColorInfo, L"ModemReStart() start !!");
    if (m_layer->IsComponentRunning(0))
        StopChannel();
    const uint16_t index = m_walk.SelectIndex();
    const uint16_t count = m_walk.Count();
    const ChannelStep step = m_walk.Restart(m_channels);
    if (step.action == ChannelStep::kScan) {
        ColorMsg(kColorInfo,
                 count <= 1 ? L"[1]usTpegChSelectIdx  (%d), GetCount(%d)\r\n"
                            : L"[0]usTpegChSelectIdx  (%d), GetCount(%d)\r\n",
                 index, count);
        StartScan();
        return 1;
    }
    ColorMsg(kColorInfo, L"usTpegChSelectIdx  (%d), GetCount(%d)\r\n", step.selectIndex,
             step.count);
    const int32_t result = StartChannel(step.index);
    if (result != 0) {
        ColorMsg(kColorError, L"SelFrequency & Channel start error !!");
        StartScan();
    }
    return result;
}

void CTmiCallFunctions::TimerProcessing(UINT_PTR id) {
    switch (id) {
    case kTimerSignalWatch:
        OnSignalWatch();
        break;
    case TID_RESCAN:
        OnRescan();
        break;
    case kTimerScanStep:
        OnScanStep();
        break;
    default:
        break;
    }
}

void CTmiCallFunctions::OnSignalWatch() {
    m_nLevel = 0;
    int32_t level = 0;
    if (m_layer->GetSignalStatus(nullptr, nullptr, nullptr, &level) == 0)
        m_nLevel = level;
    m_ports.BroadcastAntennaLevel(m_nLevel);
    NKDbgPrintfW(L"[TPEGSHELL] wmAntennaLevel -- nLevel(%d) \r\n", m_nLevel);
    switch (m_arming.OnLevel(m_nLevel)) {
    case RescanArming::Action::kDisarm:
        m_ports.KillTimer(TID_RESCAN);
        break;
    case RescanArming::Action::kArm:
        m_ports.KillTimer(TID_RESCAN);
        m_ports.SetTimer(TID_RESCAN, kRescanAfterBadMs);
        break;
    case RescanArming::Action::kNone:
        break;
    }
}

void CTmiCallFunctions::OnRescan() {
    m_ports.KillTimer(TID_RESCAN);
    NKDbgPrintfW(L"TID_RESCAN -- (%d) \r\n", 533);
    ModemReStart();
    m_arming.OnRescan();
}

void CTmiCallFunctions::OnScanStep() {
    m_ports.KillTimer(kTimerScanStep);
    const wchar_t* where = L"CTmiCallFunctions::TimerProcessing";
    NKDbgPrintfW(L"%s - %d \r\n", where, 539);
    switch (m_layer->ScanStep(0)) {
    case dmb::kScanStepDone: {
        NKDbgPrintfW(L"%s - %d \r\n", where, 544);
        uint8_t video = 0, audio = 0, data = 0;
        m_layer->GetScanStatus(nullptr, nullptr, &video, &audio, &data, 0);
        NKDbgPrintfW(L"ScanningResult-TV(%d)Radio(%d)Data(%d)\r\n", video, audio, data);
        m_ports.SetTimer(kTimerScanStep, kScanStepMs);
        break;
    }
    case dmb::kScanStepBandDone:
        NKDbgPrintfW(L"%s - %d \r\n", where, 559);
        m_ports.KillTimer(kTimerScanStep);
        if (m_layer->SaveEDB(kDatabasePath, 0) != 0)
            NKDbgPrintfW(L"OnTimer() MODEM_SCAN_EVENT : Error on SaveEDB()!\r\n");
        BuildChannelList();
        ChooseChannel();
        break;
    default:
        NKDbgPrintfW(L"OnTimer() MODEM_SCAN_EVENT : Tune Fail\r\n");
        m_ports.SetTimer(kTimerScanStep, kScanStepMs);
        break;
    }
}

HWND CTmiCallFunctions::Decoder() {
    HWND decoder = m_decoder.load();
    if (decoder != nullptr)
        return decoder;
    const DWORD now = GetTickCount();
    if (m_decoderSought != 0 && now - m_decoderSought < kDecoderSearchMs)
        return nullptr;
    m_decoderSought = now == 0 ? 1 : now;
    decoder = m_ports.FindTpegDecoder();
    if (decoder != nullptr) {
        m_decoder.store(decoder);
        NKDbgPrintfW(L"tpeg parser loaded (0x%x) \r\n", reinterpret_cast<uintptr_t>(decoder));
    }
    return decoder;
}

void CTmiCallFunctions::TpegSink(const uint8_t* bytes, uint32_t length) {
    if (Decoder() == nullptr)
        return;
    if (m_gatherer.Add(bytes, length) == dmb::TpegGatherer::AddResult::kDropped &&
        !m_gatherer.HasBuffer())
        ColorMsg(kColorError, L"###[TPEG] g_CTmiCallFunc.GetTpegParam()->pBuf Error");
}

void CTmiCallFunctions::EwsSink(int32_t kind, uint32_t length) {
    NKDbgPrintfW(L"###[EWS] userData(%d) Lenth(%d)=================================\r\n", kind,
                 length);
}

} // namespace traffic
