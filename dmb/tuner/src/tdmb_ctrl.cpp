#include "dmb/tdmb_ctrl.h"

#include "dmb/channel_file.h"
#include "dmb/os_wrappers.h"
#include "dmb/tuner_levels.h"

#include "common/fixed_messages.h"
#include "common/message_names.h"
#include "common/tuner_middleware.h"
#include "common/window_titles.h"

#include <ce/copy_data.h>
#include <ce/debug.h>

#include <algorithm>
#include <cstring>

namespace dmb {

namespace tm = tuner_middleware;

namespace {

constexpr int kPlayerGain = 110;
constexpr int kPlayerBitsPerPixel = 16;
constexpr unsigned kBufferingMs = 3000;
constexpr unsigned kBufferingPercent = 20;
constexpr DWORD kAfterScanStopMs = 500;
constexpr uint32_t kMaxSlideBytes = 1024 * 1024;
constexpr size_t kMaxLabelBytes = 1024;
constexpr const char* kDatabasePath = "\\DataStorage\\TMDB.dat";

// What the middleware's callbacks, which carry no context, reach: the one
// tuner control of the process and the ids of its registered messages.
std::atomic<CTDMBCtrl*> g_tuner{nullptr};
std::atomic<HWND> g_owner{nullptr};
UINT g_msgDlsDisplay = 0;
UINT g_msgSlsDisplay = 0;
UINT g_msgReport = 0;

void RegisterMessages() {
    if (g_msgDlsDisplay != 0)
        return;
    g_msgDlsDisplay = RegisterWindowMessageW(ipc::message_name::TMI_DLSDISPLAY);
    g_msgSlsDisplay = RegisterWindowMessageW(ipc::message_name::TMI_SLSDISPLAY);
    g_msgReport = RegisterWindowMessageW(ipc::message_name::TMI_REPORT);
}

void PrintItem(const ChannelItem& item, const wchar_t* name) {
    NKDbgPrintfW(L"%s.bCheck\t\t-> %d\r\n", name, item.bCheck);
    NKDbgPrintfW(L"%s.nType\t\t-> %d\r\n", name, item.nType);
    NKDbgPrintfW(L"%s.nListIndex\t\t-> %d\r\n", name, item.nListIndex);
    NKDbgPrintfW(L"%s.uiChannelIDX\t\t-> %d\r\n", name, item.uiChannelIDX);
    NKDbgPrintfW(L"%s.uiEnsembleID\t\t-> %d\r\n", name, item.uiEnsembleID);
    NKDbgPrintfW(L"%s.uiServiceID\t\t-> 0x%X\r\n", name, item.uiServiceID);
    NKDbgPrintfW(L"%s.wszLabel\t\t-> %s\r\n", name, item.wszLabel);
}

} // namespace

CTDMBCtrl::CTDMBCtrl()
    : m_tpeg([this](const uint8_t* bytes, uint32_t size) { SendTpeg(bytes, size); }),
      m_pChannelCtrl(new CNetworkManager(kDmbReceiver)), m_slideImage(kSlideImageBytes, 0) {
    std::memset(&m_CurrChanelItem, 0, sizeof(m_CurrChanelItem));
    m_modemErrorNotice = [](HWND owner, const wchar_t* text) {
        MessageBoxW(owner, text, nullptr, MB_OK | MB_ICONINFORMATION);
    };
    RegisterMessages();
}

CTDMBCtrl::~CTDMBCtrl() {
    Close();
    CTDMBCtrl* self = this;
    g_tuner.compare_exchange_strong(self, nullptr);
    if (m_layerLeftToScan)
        m_pChannelCtrl.release(); // the scan thread that outlived its wait still uses it
    if (m_scanThread != nullptr)
        CloseHandle(m_scanThread);
}

int32_t CTDMBCtrl::Init(HWND owner, int x, int y, int width, int height, int screenWidth,
                        int screenHeight, uint32_t keyColor) {
    m_owner = owner;
    g_owner.store(owner);
    g_tuner.store(this);

    TM_Player_SndSetGain(kPlayerGain);
    _PRIORITY_SET priorities = {{251, 250, 249, 249, 248}};
    const int player = TM_Player_Create(
        owner, static_cast<unsigned>(x), static_cast<unsigned>(y),
        static_cast<unsigned short>(width), static_cast<unsigned short>(height),
        PlayerEventCallback, screenWidth, screenHeight, kPlayerBitsPerPixel, &priorities);
    TM_SetKeyColor(keyColor);
    if (player == 0)
        return 0;

    {
        std::lock_guard<std::mutex> guard(m_slideLock);
        std::fill(m_slideImage.begin(), m_slideImage.end(), 0);
        m_slideWidth = 0;
        m_slideHeight = 0;
    }
    _TMI_DABPLAYER_INITINFO info = {};
    info.dataCallback = DmbDataCallback;
    const int dab = TM_DAB_Create(&info);

    TM_Player_SndSetVolume(nullptr, kFullVolumeValue);
    TM_Player_SetBufferingSeconds(kBufferingMs);
    TM_Player_SetBufferingPercent(kBufferingPercent);
    TM_DAB_SndSetVolume(nullptr, kFullVolumeValue);

    if (ModemDriverInit() != 0)
        NKDbgPrintfW(L"ModemDriverInit Fail\r\n");
    return dab != 0 ? 1 : 0;
}

int32_t CTDMBCtrl::ModemDriverInit() {
    {
        std::lock_guard<std::mutex> guard(m_channelLock);
        m_channelList.clear();
    }
    CNetworkManager& layer = *m_pChannelCtrl;
    layer.RegisterCallback([this](int32_t kind, const uint8_t* bytes,
                                  uint32_t length) { TpegDataCallback(kind, bytes, length); },
                           kSinkTpegPacket);
    layer.RegisterCallback([this](int32_t kind, const uint8_t* bytes,
                                  uint32_t length) { StreamCallback(kind, bytes, length); },
                           kSinkStream);
    layer.SetModemChipConfig(0);
    NKDbgPrintfW(L"%s >>>>>>>>>> m_pChannelCtrl->GetModemChipConfig(%d) \r\n",
                 L"CTDMBCtrl::ModemDriverInit", layer.GetModemChipConfig());

    const int32_t opened = layer.InitModem();
    if (layer.LoadEDB(kDatabasePath, 0) == 0)
        RebuildChannelList();
    if (opened != 0) {
        if (m_modemErrorNotice)
            m_modemErrorNotice(m_owner, L"Modem initialize error.");
        return opened;
    }
    return 0;
}

std::vector<ChannelItem> CTDMBCtrl::ItemsOfDatabase() const {
    std::vector<ChannelItem> items;
    const EnsembleDatabase& db = m_pChannelCtrl->Database();
    const uint32_t ensembles = std::min(db.ensemble_count, kMaxEnsembles);
    for (uint32_t e = 0; e < ensembles; ++e) {
        for (ChannelItem& item : BuildChannelItems(db.ensembles[e], e)) {
            item.nListIndex = static_cast<int32_t>(items.size());
            NKDbgPrintfW(L">>>>>>>>>>>>>>>>>> Channel Information  Start<<<<<<<<<<<<<<<<<<<< \r\n");
            PrintItem(item, L"item");
            NKDbgPrintfW(L">>>>>>>>>>>>>>>>>> Channel Information  End<<<<<<<<<<<<<<<<<<<< \r\n");
            items.push_back(item);
        }
    }
    return items;
}

void CTDMBCtrl::RebuildChannelList() {
    std::vector<ChannelItem> items = ItemsOfDatabase();
    std::lock_guard<std::mutex> guard(m_channelLock);
    m_channelList.swap(items);
}

std::vector<ChannelItem> CTDMBCtrl::ChannelList() const {
    std::lock_guard<std::mutex> guard(m_channelLock);
    return m_channelList;
}

int32_t CTDMBCtrl::CountChannels() const {
    std::lock_guard<std::mutex> guard(m_channelLock);
    return static_cast<int32_t>(
        std::count_if(m_channelList.begin(), m_channelList.end(),
                      [](const ChannelItem& item) { return IsPlayableKind(item.nType); }));
}

int32_t CTDMBCtrl::Play(const ChannelItem* item) {
    if (item == nullptr || m_closed)
        return 0;
    std::memcpy(&m_CurrChanelItem, item, sizeof(ChannelItem));
    PrintItem(m_CurrChanelItem, L"m_CurrChanelItem");
    // The scan tunes the receiver itself; playing would pull it away.
    if (Scanning())
        return 0;
    NKDbgPrintfW(L"%s - %d\r\n", L"CTDMBCtrl::Play", 2);
    Stop();

    NKDbgPrintfW(L"%s - %d\r\n", L"CTDMBCtrl::Play", 3);
    CNetworkManager& layer = *m_pChannelCtrl;
    if (layer.IsComponentRunning(0))
        layer.StopComponent(m_startedSelection.ensemble, m_startedSelection.service,
                            m_startedSelection.component, 0);
    layer.SetTpegBroadcaster(kTpegKbs);
    m_selection = {static_cast<int32_t>(item->uiEnsembleID),
                   static_cast<int32_t>(item->uiChannelIDX), 0};
    m_lastResult = layer.SelectEnsemble(m_selection.ensemble, 0);
    if (m_lastResult == 0)
        m_lastResult = layer.StartComponent(m_selection.ensemble, m_selection.service,
                                            m_selection.component, 0);
    if (m_lastResult != 0)
        return 0;
    m_startedSelection = m_selection;

    NKDbgPrintfW(L"%s - %d\r\n", L"CTDMBCtrl::Play", 4);
    switch (layer.GetComponentType(0)) {
    case kComponentVideo:
        m_playMode = kPlayModeVideo;
        break;
    case kComponentAudio:
        m_playMode = kPlayModeDab;
        break;
    case kComponentPacketData60:
    case kComponentPacketData5:
        m_playMode = kPlayModeVideo; // the TPEG service decodes; no player opens
        return 0;
    default:
        return 0;
    }

    NKDbgPrintfW(L"%s - %d\r\n", L"CTDMBCtrl::Play", 5);
    TM_Player_Close();
    if (m_playMode == kPlayModeVideo) {
        if (TM_Player_Open(nullptr, 0, nullptr, 0, 0, 1) == 0) {
            NKDbgPrintfW(L" TM_Player_Open Error\r\n");
            return 0;
        }
        return 1;
    }
    if (TM_DAB_Open(nullptr, 0) == 0) {
        NKDbgPrintfW(L" TM_DAB_Open Error\r\n");
        return 0;
    }
    TM_DAB_Play();
    return 1;
}

void CTDMBCtrl::SetStopping(bool stopping) {
    std::lock_guard<std::mutex> guard(m_streamGate);
    m_stopping.store(stopping);
}

void CTDMBCtrl::StopPlayers(bool closing) {
    CNetworkManager& layer = *m_pChannelCtrl;
    if (m_playMode == kPlayModeVideo) {
        if (closing)
            TM_Player_Close();
        else
            TM_Player_Stop();
    }
    if (m_playMode == kPlayModeVideo || m_playMode == kPlayModeDab)
        layer.StopComponent(m_startedSelection.ensemble, m_startedSelection.service,
                            m_startedSelection.component, 0);
    if (m_playMode == kPlayModeDab)
        TM_DAB_Stop();
}

void CTDMBCtrl::Stop() {
    if (m_closed)
        return;
    SetStopping(true);
    StopPlayers(false);
    m_tpeg.Discard();
    {
        std::lock_guard<std::mutex> guard(m_slideLock);
        std::fill(m_slideImage.begin(), m_slideImage.end(), 0);
        m_slideWidth = 0;
        m_slideHeight = 0;
    }
    SetStopping(false);
}

void CTDMBCtrl::Close() {
    if (m_closed || !m_pChannelCtrl)
        return;
    m_closed = true;
    if (m_scanThread != nullptr) {
        if (!StopScan())
            m_layerLeftToScan = true;
        Sleep(kAfterScanStopMs);
    }
    SetStopping(true);
    if (!m_layerLeftToScan)
        StopPlayers(true);
    TM_Player_Delete();
    TM_DAB_Close();
    {
        std::lock_guard<std::mutex> guard(m_channelLock);
        m_channelList.clear();
    }
    if (!m_layerLeftToScan)
        m_pChannelCtrl->DeInitModem();
    m_tpeg.Free();
}

void CTDMBCtrl::StartScan() {
    if (m_closed || Scanning())
        return;
    if (m_scanThread != nullptr) {
        // The last scan has posted its end and is on its way out.
        WaitForSingleObject(m_scanThread, kScanStopWaitMs);
        CloseHandle(m_scanThread);
        m_scanThread = nullptr;
    }
    m_pChannelCtrl->ClearEnsembles(0);
    m_scanStop.store(false);
    m_scanning.store(true);
    m_scanThread = CreateThread(nullptr, 0, ScanThread, this, 0, nullptr);
    if (m_scanThread == nullptr) {
        m_scanStop.store(true);
        m_scanning.store(false);
        NKDbgPrintfW(L"CTDMBCtrl::StartScan: no scan thread (%lu)\r\n", GetLastError());
    }
}

bool CTDMBCtrl::Scanning() const {
    return m_scanning.load();
}

bool CTDMBCtrl::StopScan() {
    m_scanStop.store(true);
    if (m_scanThread != nullptr) {
        const bool ended = WaitForSingleObject(m_scanThread, kScanStopWaitMs) == WAIT_OBJECT_0;
        if (!ended) {
            NKDbgPrintfW(L"CTDMBCtrl::StopScan: the scan did not end within %lu ms; nothing "
                         L"saved\r\n",
                         static_cast<unsigned long>(kScanStopWaitMs));
            return false;
        }
        CloseHandle(m_scanThread);
        m_scanThread = nullptr;
    }
    if (m_pChannelCtrl->SaveEDB(kDatabasePath, 0) == 1)
        NKDbgPrintfW(L"OnTimer() MODEM_SCAN_EVENT : Error on SaveEDB()!\r\n");
    return true;
}

DWORD WINAPI CTDMBCtrl::ScanThread(void* parameter) {
    auto& self = *static_cast<CTDMBCtrl*>(parameter);
    CNetworkManager& layer = *self.m_pChannelCtrl;
    while (!self.m_scanStop.load()) {
        const int32_t result = layer.ScanStep(0);
        NKDbgPrintfW(L"nRet = %d\r\n", result);
        if (result == kScanStepDone) {
            uint8_t video = 0;
            uint8_t audio = 0;
            if (layer.GetScanStatus(nullptr, nullptr, &video, &audio, nullptr, 0) != 0)
                continue;
            const uint32_t index = layer.ScanIndex();
            NKDbgPrintfW(L"DMB Scan Percent ? = %d \r\n", index);
            PostMessageW(self.m_owner, kMsgScanProgress, std::min<uint32_t>(5 * index, 100),
                         static_cast<LPARAM>(audio | static_cast<uint32_t>(video) << 16));
            continue;
        }
        // The band is done (or the layer cannot go on): the results are in.
        NKDbgPrintfW(L"OnTimer() MODEM_SCAN_EVENT : Tune Fail\r\n");
        self.StopScanning();
        break;
    }
    self.m_scanning.store(false);
    return 0;
}

void CTDMBCtrl::StopScanning() {
    NKDbgPrintfW(L"StopScanning>>>>>>>>>> gTwoView.GetCurrList()->GetCount() : %d\r\n",
                 CountChannels());
    DeleteFileA(kDatabasePath);
    if (m_pChannelCtrl->SaveEDB(kDatabasePath, 0) == 1)
        NKDbgPrintfW(L"OnTimer() MODEM_SCAN_EVENT : Error on SaveEDB()!\r\n");
    RebuildChannelList();
    m_scanning.store(false);
    PostMessageW(m_owner, UM_DMB_SCAN, kScanEnded, CountChannels());
}

void CTDMBCtrl::SetVolume(int32_t level) {
    const uint32_t value = PlayerVolumeValue(level);
    TM_Player_SndSetVolume(nullptr, value);
    TM_DAB_SndSetVolume(nullptr, value);
}

void CTDMBCtrl::SetDisplayRect(int x, int y, int width, int height) {
    TM_SetDispWindowRect(x, y, width, height);
}

void CTDMBCtrl::GetSignal(uint32_t* ber, uint32_t* cer, uint32_t* rssi, int32_t* level) {
    m_pChannelCtrl->GetSignalStatus(ber, cer, rssi, level);
}

void CTDMBCtrl::StreamCallback(int32_t kind, const uint8_t* bytes, uint32_t length) {
    std::lock_guard<std::mutex> guard(m_streamGate);
    if (m_stopping.load())
        return;
    if (kind == kStreamKindAudio)
        TM_DAB_PutStream(const_cast<uint8_t*>(bytes), length);
    else if (kind == kStreamKindVideo)
        TM_Player_PutStream(const_cast<uint8_t*>(bytes), length);
}

void CTDMBCtrl::TpegDataCallback(int32_t, const uint8_t* bytes, uint32_t length) {
    if (m_stopping.load())
        return;
    if (g_tuner.load() == nullptr) {
        NKDbgPrintfW(L"###[TPEGPARSER] is NULL.\r\n");
        return;
    }
    if (m_tpegDecoder.load() == nullptr)
        return;
    m_tpeg.Add(bytes, length);
}

void CTDMBCtrl::SendTpeg(const uint8_t* bytes, uint32_t size) {
    ce::SendCopyData(m_tpegDecoder.load(), ipc::tpeg::kFromDmb, ipc::tpeg::kCode, bytes, size,
                     kTpegSendTimeoutMs);
    NKDbgPrintfW(L"###[TPEG] cds.cbData (%d)\r\n", size);
}

void CTDMBCtrl::PlayerEventCallback(int event, int, int code) {
    if (code == 0 || event != tm::kPlayerEventNotify)
        return;
    HWND owner = g_owner.load();
    switch (code) {
    case tm::kRebufferingStart:
        NKDbgPrintfW(L" MGRMSG_REBUFFERING_START \r\n");
        break;
    case tm::kVideoPlaying:
        PostMessageW(owner, UM_DMB_PLAYING, kPlayModeVideo, 0);
        break;
    case tm::kDabPlaying:
        PostMessageW(owner, UM_DMB_PLAYING, kPlayModeDab, 0);
        break;
    default:
        break;
    }
}

void CTDMBCtrl::DmbDataCallback(int kind, const void* record, unsigned long) {
    CTDMBCtrl* tuner = g_tuner.load();
    if (tuner == nullptr || record == nullptr)
        return;
    if (kind == tm::TM_DAB_DATA_SLIDE)
        tuner->OnSlide(record);
    else if (kind == tm::TM_DAB_DATA_LABEL)
        tuner->OnLabel(record);
}

void CTDMBCtrl::OnSlide(const void* record) {
    TM_DabSlideRecord slide;
    std::memcpy(&slide, record, sizeof(slide));
    if (slide.data == nullptr || slide.length == 0 || slide.length > kMaxSlideBytes)
        return;
    std::vector<uint8_t> decoded(kSlideImageBytes, 0);
    unsigned width = 0;
    unsigned height = 0;
    if (TM_DAB_Jpeg_Decode(const_cast<char*>(slide.data), static_cast<int>(slide.length),
                           reinterpret_cast<char*>(decoded.data()), &width, &height) == 0 ||
        !tm::SlideFits(width, height)) {
        NKDbgPrintfW(L"DmbDataCallback: a slide of %ux%u does not fit; dropped\r\n", width, height);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_slideLock);
        m_slideImage.swap(decoded);
        m_slideWidth = width;
        m_slideHeight = height;
    }
    PostMessageW(HWND_BROADCAST, g_msgSlsDisplay, ipc::dmb_broadcast::kSlsDisplayToAll, 0);
}

void CTDMBCtrl::OnLabel(const void* record) {
    TM_DabLabelRecord label;
    std::memcpy(&label, record, sizeof(label));
    if (label.text == nullptr)
        return;
    const std::string text(label.text, strnlen(label.text, kMaxLabelBytes));
    wchar_t* wide = AnsiToWide(text.c_str());
    if (wide != nullptr) {
        std::wstring converted(wide);
        OsFree(wide);
        if (converted.size() > kDlsCharacters - 1)
            converted.resize(kDlsCharacters - 1);
        std::lock_guard<std::mutex> guard(m_slideLock);
        m_dlsText = converted;
    }
    NKDbgPrintfW(L"LoadAndDisplayDLS --- szDLSMsg =>>> (%s) \r\n", DlsText().c_str());
    PostMessageW(m_owner, g_msgDlsDisplay, 0, 0);
}

bool CTDMBCtrl::CopySlide(std::vector<uint8_t>& pixels, uint32_t& width, uint32_t& height) const {
    std::lock_guard<std::mutex> guard(m_slideLock);
    width = m_slideWidth;
    height = m_slideHeight;
    pixels.assign(m_slideImage.begin(), m_slideImage.begin() + tm::SlideRowBytes(width) * height);
    return width != 0 && height != 0;
}

std::wstring CTDMBCtrl::DlsText() const {
    std::lock_guard<std::mutex> guard(m_slideLock);
    return m_dlsText;
}

} // namespace dmb
