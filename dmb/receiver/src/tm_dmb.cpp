#include "dmb/tm_dmb.h"

#include "dmb/scan_record.h"
#include "dmb/subchannel_record.h"

#include <ce/debug.h>
#include <ce/stream_device.h>
#include <ce/thread_priority.h>

#include <atomic>
#include <cstring>
#include <memory>

namespace dmb {

namespace rd = receiver_driver;

namespace {

constexpr int kReadThreadPriority = 98;
constexpr DWORD kReadPauseMs = 10;
constexpr const wchar_t* kChip = L"[ INC_T3600 ]";

} // namespace

// What the read thread needs, shared with it: the driver is closed when the
// last of the two lets go, so it is never closed under a running read.
struct TmDmb::Session {
    HANDLE device = INVALID_HANDLE_VALUE;
    std::atomic<bool> run{true};
    ReadBlockSinks sinks;

    ~Session() {
        if (device != INVALID_HANDLE_VALUE)
            ce::StreamCloseHandle(device);
    }
};

DWORD WINAPI TmDmb::ReadThread(void* parameter) {
    std::unique_ptr<std::shared_ptr<Session>> owner(
        static_cast<std::shared_ptr<Session>*>(parameter));
    const std::shared_ptr<Session> session = *owner;
    owner.reset();

    constexpr size_t kBlockBytes = sizeof(rd::ReadBlock);
    std::unique_ptr<uint8_t[]> block(new uint8_t[kBlockBytes]);
    while (session->run.load()) {
        std::memset(block.get(), 0, kBlockBytes);
        DWORD read = 0;
        if (ce::StreamReadFile(session->device, block.get(), kBlockBytes, &read, nullptr) &&
            read != 0)
            DispatchReadBlock(block.get(), kBlockBytes, session->sinks);
        Sleep(kReadPauseMs);
    }
    return 0;
}

bool TmDmb::Control(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize) {
    if (!m_session)
        return false;
    DWORD returned = 0;
    return ce::StreamDeviceIoControl(m_session->device, code, const_cast<void*>(in), inSize, out,
                                     outSize, &returned, nullptr) != FALSE;
}

TmDmbResult TmDmb::InitializeEx(ReadBlockSinks sinks) {
    const bool log = m_variant.logsDriverCalls;
    if (m_session)
        return kTmDmbDone;
    if (log)
        NKDbgPrintfW(L"[tmDmb.cpp %d] tmDmb_InitializeEx()\r\n", __LINE__);

    HANDLE device = ce::StreamCreateFile(rd::kDeviceName, GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        if (log) {
            NKDbgPrintfW(L"[tmDmb.cpp %d] tmDmb_InitializeEx m_DmbCtrl fail\r\n", __LINE__);
            NKDbgPrintfW(L"%s Fail : Dmb driver is invaild handle!!! \r\n", kChip);
            NKDbgPrintfW(L"%s Fail : DMB_IOCTL_SET_CONFIG \r\n", kChip);
        }
        return kTmDmbFailed;
    }
    auto session = std::make_shared<Session>();
    session->device = device;
    session->sinks = std::move(sinks);
    m_session = session;

    const uint32_t enable = rd::kEnableMessages;
    if (!Control(rd::INC_Dmb_Enable_Msg, &enable, sizeof(enable), nullptr, 0) && log)
        NKDbgPrintfW(L"%s Fail : INC_Dmb_Enable_Msg \r\n", kChip);
    uint8_t configured[sizeof(rd::kConfigBytes)] = {};
    if (!Control(rd::DMB_IOCTL_SET_CONFIG, rd::kConfigBytes, sizeof(rd::kConfigBytes), configured,
                 sizeof(configured))) {
        if (log)
            NKDbgPrintfW(L"%s Fail : DMB_IOCTL_SET_CONFIG \r\n", kChip);
        m_session.reset();
        return kTmDmbFailed;
    }

    auto* handOver = new std::shared_ptr<Session>(session);
    m_readThread = CreateThread(nullptr, 0, ReadThread, handOver, CREATE_SUSPENDED, nullptr);
    if (m_readThread == nullptr) {
        delete handOver;
        m_session.reset();
        return kTmDmbFailed;
    }
    if (!CeSetThreadPriority(m_readThread, kReadThreadPriority))
        NKDbgPrintfW(L"[tmDmb.cpp %d] read thread priority not set: %lu\r\n", __LINE__,
                     GetLastError());
    ResumeThread(m_readThread);
    return kTmDmbDone;
}

void TmDmb::DeInitializeEx() {
    if (!m_session)
        return;
    if (m_variant.logsDriverCalls)
        NKDbgPrintfW(L"[tmDmb.cpp %d] tmDmb_DeInitializeEx()\r\n", __LINE__);
    Stop();
    m_session->run.store(false);
    if (m_readThread != nullptr) {
        if (WaitForSingleObject(m_readThread, m_variant.readThreadWaitMs) != WAIT_OBJECT_0)
            NKDbgPrintfW(L"[tmDmb.cpp %d] the read thread did not end within %lu ms; it closes "
                         L"the driver when it does\r\n",
                         __LINE__, static_cast<unsigned long>(m_variant.readThreadWaitMs));
        CloseHandle(m_readThread);
        m_readThread = nullptr;
    }
    m_session.reset();
}

TmDmbResult TmDmb::SelectFrequencyEx(uint32_t freq) {
    m_lastFrequency = freq;
    const bool log = m_variant.logsDriverCalls;
    if (log)
        NKDbgPrintfW(L"[tmDmb.cpp %d] tmDmb_SelectFrequencyEx(%d)\r\n", __LINE__, freq);
    Stop();
    if (!Control(rd::DMB_IOCTL_SET_FREQ, &freq, sizeof(freq), nullptr, 0)) {
        if (log)
            NKDbgPrintfW(L"%s Fail : DMB_IOCTL_SET_FREQ \r\n", kChip);
        return kTmDmbFailed;
    }
    return kTmDmbDone;
}

TmDmbResult TmDmb::GetEnsembleInfoEx(EnsembleDesc& slot) {
    std::unique_ptr<uint8_t[]> record(new uint8_t[sizeof(rd::ScanRecord)]());
    if (!Control(rd::DMB_IOCTL_GET_SCAN_INFO, nullptr, 0, record.get(), sizeof(rd::ScanRecord)) ||
        !ParseScanRecord(record.get(), sizeof(rd::ScanRecord), slot)) {
        NKDbgPrintfW(L"%s Fail : DMB_IOCTL_GET_SCAN_INFO \r\n", kChip);
        return kTmDmbFailed;
    }
    if (!m_variant.readsScanSignal)
        return kTmDmbDone;
    // The driver's signal figure settles only after the multiplex was scanned.
    Sleep(m_variant.scanSignalSettleMs);
    uint32_t signal = 0;
    if (!Control(rd::DMB_IOCTL_GET_SCAN_SIGNAL, nullptr, 0, &signal, sizeof(signal)))
        return kTmDmbFailed;
    slot.scan_signal = signal;
    NKDbgPrintfW(L"[tmDmb.cpp %d] tmDmb_getEnsembleInfoEx(0) : g_dwScanSignal = [%d]\r\n", 353,
                 signal);
    return kTmDmbDone;
}

TmDmbResult TmDmb::SetChannelEx(const SelectionList* list) {
    rd::SubchannelRecord record;
    const bool encoded = m_variant.selection == SelectionKind::kTpegOnly
                             ? EncodePacketSubchannelRecord(list, record)
                             : EncodeSubchannelRecord(list, record);
    if (!encoded)
        return kTmDmbFailed;
    Stop();
    if (!Control(rd::DMB_IOCTL_SET_CHANNEL, &record, sizeof(record), &record, sizeof(record))) {
        if (m_variant.logsDriverCalls)
            NKDbgPrintfW(L"[tmDmb.cpp %d] Fail : DMB_IOCTL_SET_CHANNEL : Freq = [ %d ]\r\n",
                         __LINE__, list->entries[0].ulRFFreq);
        return kTmDmbFailed;
    }
    return kTmDmbDone;
}

void TmDmb::Stop() {
    Control(rd::DMB_IOCTL_STOP_DMB, nullptr, 0, nullptr, 0);
}

TmDmbResult TmDmb::StopEx() {
    const bool log = m_variant.logsDriverCalls;
    if (!m_session) {
        if (log)
            NKDbgPrintfW(L"%s Fail : Dmb driver is invaild handle!!! \r\n", kChip);
        return kTmDmbFailed;
    }
    if (!Control(rd::DMB_IOCTL_STOP_DMB, nullptr, 0, nullptr, 0)) {
        if (log)
            NKDbgPrintfW(L"%s Fail : DMB_IOCTL_STOP_DMB \r\n", kChip);
        return kTmDmbFailed;
    }
    return kTmDmbDone;
}

TmDmbResult TmDmb::SignalStatusEx2(rd::SignalStatus& status) {
    rd::SignalStatus read = {};
    if (!Control(rd::TDMB_Get_Status, nullptr, 0, &read, sizeof(read))) {
        NKDbgPrintfW(L"[INC_T3800_TEST] Fail : TDMB_Get_Status \r\n");
        return kTmDmbFailed;
    }
    status = read;
    const wchar_t* tag = L"tmDmb_signalStatusEx2";
    NKDbgPrintfW(L"[%s] - [BER\t:\t%d ]\r\n", tag, read.ber);
    NKDbgPrintfW(L"[%s] - [CER\t:\t%d ]\r\n", tag, read.cer);
    NKDbgPrintfW(L"[%s] - [SNR\t:\t%d ]\r\n", tag, read.snr);
    NKDbgPrintfW(L"[%s] - [Rssi\t:\t%d ]\r\n", tag, read.rssi);
    return kTmDmbDone;
}

} // namespace dmb
