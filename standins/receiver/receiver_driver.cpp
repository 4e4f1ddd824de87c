// The stand-in broadcast receiver, stream driver "DMB1:", reached through
// the CE layer's device routing (Prefix DMB, Index 1). It broadcasts what
// its scenario file says (the registry value "Scenario" of its key, else
// \ResidentFlash\System\DMB1\scenario.ini) and behaves as the receiver the
// unit's programs drive:
//   - one handle at a time across every process: a second open fails with
//     ERROR_SHARING_VIOLATION while the first handle lives;
//   - it must be configured (DMB_IOCTL_SET_CONFIG) before it tunes;
//   - tuning takes kLockMs and fails on a frequency without a multiplex,
//     or where the multiplex's signal is lost (CER above 15000);
//   - DMB_IOCTL_SET_CHANNEL decodes the listed subchannels of the tuned
//     multiplex, each into the block area its kind names; a subchannel or
//     service id the multiplex does not carry refuses the whole list;
//   - ReadFile waits for and hands out one 29436-byte block with what the
//     decoded services carried meanwhile (their stream files, looped, at
//     their rates; at most 8192 bytes per area), nothing while the signal
//     is lost, and the FIC area at the multiplex's FIC interval. A block
//     is handed out once a service has 2048 bytes in it or the FIC is due,
//     but no sooner than 20 ms and no later than 100 ms after the last, so
//     a reader of a slow data service wakes about ten times a second, not
//     fifty; a read makes no call into the system beyond that wait.
// ReceiverTool changes the signal figures of every multiplex while it
// runs and shows what the driver does; the driver logs its calls in
// "\TEMP\DMB1.log".
#include "broadcast.h"
#include "receiver_state.h"

#include "common/receiver_driver.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

namespace rd = receiver_driver;
using namespace receiver_standin;

constexpr const wchar_t* kDefaultScenario = L"\\ResidentFlash\\System\\DMB1\\scenario.ini";
constexpr const wchar_t* kLockFile = L"\\TEMP\\DMB1.lock";
// A read waits for a block until a decoded service has this much for it,
// as the receiver's buffer fills, but hands one out at most every
// kMinBlockPeriodMs and at least every kMaxBlockPeriodMs.
constexpr uint32_t kHandOutBytes = 2048;
constexpr DWORD kMinBlockPeriodMs = 20;
constexpr DWORD kMaxBlockPeriodMs = 100;
// How long the tuner takes to lock on a frequency, found or not.
constexpr DWORD kLockMs = 40;
// How often the bytes handed out reach the shared state.
constexpr DWORD kPublishMs = 500;
// The most time one block makes up for, so a late read is no burst.
constexpr DWORD kMaxCatchUpMs = 100;
constexpr uint32_t kLostCer = 15000;
constexpr uint32_t kNoSignal = 65535;

struct Decoding {
    const ScenarioService* service;
    const std::vector<uint8_t>* bytes; // null: the service carries nothing
    uint8_t kind; // the area: rd::kDecodeVideo, kDecodeAudio, kDecodePacketData
    size_t offset = 0;
    uint64_t budget = 0; // bytes x 1000 owed to the reader
};

class Device {
  public:
    explicit Device(std::unique_ptr<Broadcast> broadcast) : m_broadcast(std::move(broadcast)) {}

    const Broadcast& Air() const { return *m_broadcast; }
    SharedReceiver& Shared() { return m_shared; }

  private:
    std::unique_ptr<Broadcast> m_broadcast;
    SharedReceiver m_shared;
};

// One open handle.
class Session {
  public:
    Session(Device& device, HANDLE lockFile) : m_device(device), m_lockFile(lockFile) {}
    ~Session() {
        m_device.Shared().Change([&](ReceiverState& s) {
            AddHanded(s);
            s.holderProcess = 0;
            s.tunedFrequency = 0;
            s.decodedSubchannels = 0;
        });
        CloseHandle(m_lockFile);
    }

    BOOL Control(DWORD code, PBYTE in, DWORD inSize, PBYTE out, DWORD outSize, DWORD* actual);
    DWORD Read(PBYTE buffer, DWORD count);

  private:
    BOOL SetConfig(PBYTE in, DWORD inSize, PBYTE out, DWORD outSize, DWORD* actual);
    BOOL SetFrequency(PBYTE in, DWORD inSize);
    BOOL ScanInfo(PBYTE out, DWORD outSize, DWORD* actual);
    BOOL SetChannel(PBYTE in, DWORD inSize, PBYTE out, DWORD outSize, DWORD* actual);
    BOOL Status(PBYTE out, DWORD outSize, DWORD* actual);
    BOOL ScanSignal(PBYTE out, DWORD outSize, DWORD* actual);
    void StopDecoding();
    const ReceiverState& Seen();
    SignalFigures Figures();
    DWORD MsUntilNextBlock(DWORD now);
    void Fill(rd::ReadBlock& block, DWORD elapsedMs, DWORD now);
    void AddHanded(ReceiverState& s);
    void PublishHanded(DWORD now);

    Device& m_device;
    HANDLE m_lockFile;
    std::mutex m_lock;
    bool m_configured = false;
    const ScenarioEnsemble* m_tuned = nullptr;
    std::vector<Decoding> m_decoding;
    DWORD m_lastRead = 0;
    DWORD m_lastFic = 0;
    bool m_readBefore = false;
    // The shared state as last seen, and its change count then.
    ReceiverState m_seen = {};
    bool m_seenOnce = false;
    // Handed out since the shared counts were last brought up to date:
    // video, audio and packet bytes, and blocks.
    uint32_t m_handed[3] = {};
    uint32_t m_handedBlocks = 0;
    DWORD m_lastPublish = 0;
};

// Milliseconds of a steady clock: Wine's tick count can lag behind Sleep.
DWORD NowMs() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<DWORD>(counter.QuadPart * 1000 / frequency);
}

BOOL Refuse(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Every read looks at the signal override: the shared state is taken again
// only when some process changed it since, so a read costs no call into
// the system for it.
const ReceiverState& Session::Seen() {
    if (!m_seenOnce || m_device.Shared().Changes() != m_seen.changes) {
        m_seen = m_device.Shared().Snapshot();
        m_seenOnce = true;
    }
    return m_seen;
}

SignalFigures Session::Figures() {
    if (m_tuned == nullptr)
        return SignalFigures{kNoSignal, kNoSignal, 0, 0};
    const ReceiverState& state = Seen();
    if (state.overrideSignal != 0)
        return SignalFigures{state.ber, state.cer, state.snr, state.rssi};
    return m_tuned->signal;
}

void Session::StopDecoding() {
    if (!m_decoding.empty())
        LogLine("stop decoding");
    m_decoding.clear();
    m_device.Shared().Change([](ReceiverState& s) { s.decodedSubchannels = 0; });
}

BOOL Session::Control(DWORD code, PBYTE in, DWORD inSize, PBYTE out, DWORD outSize, DWORD* actual) {
    std::lock_guard<std::mutex> guard(m_lock);
    *actual = 0;
    switch (code) {
    case rd::INC_Dmb_Enable_Msg: {
        uint32_t enable = 0;
        if (in == nullptr || inSize != sizeof(enable))
            return Refuse(ERROR_INVALID_PARAMETER);
        std::memcpy(&enable, in, sizeof(enable));
        LogLine("enable messages %u", enable);
        return TRUE;
    }
    case rd::DMB_IOCTL_SET_CONFIG:
        return SetConfig(in, inSize, out, outSize, actual);
    case rd::DMB_IOCTL_SET_FREQ:
        return SetFrequency(in, inSize);
    case rd::DMB_IOCTL_GET_SCAN_INFO:
        return ScanInfo(out, outSize, actual);
    case rd::DMB_IOCTL_SET_CHANNEL:
        return SetChannel(in, inSize, out, outSize, actual);
    case rd::DMB_IOCTL_STOP_DMB:
        StopDecoding();
        return TRUE;
    case rd::TDMB_Get_Status:
        return Status(out, outSize, actual);
    case rd::DMB_IOCTL_GET_SCAN_SIGNAL:
        return ScanSignal(out, outSize, actual);
    default:
        LogLine("refused I/O control 0x%06lX", static_cast<unsigned long>(code));
        return Refuse(ERROR_INVALID_PARAMETER);
    }
}

BOOL Session::SetConfig(PBYTE in, DWORD inSize, PBYTE out, DWORD outSize, DWORD* actual) {
    if (in == nullptr || inSize != sizeof(rd::kConfigBytes) ||
        std::memcmp(in, rd::kConfigBytes, sizeof(rd::kConfigBytes)) != 0) {
        LogLine("refused configuration");
        return Refuse(ERROR_INVALID_PARAMETER);
    }
    if (out != nullptr && outSize >= 4) {
        std::memset(out, 0, 4);
        *actual = 4;
    }
    m_configured = true;
    LogLine("configured");
    return TRUE;
}

BOOL Session::SetFrequency(PBYTE in, DWORD inSize) {
    uint32_t frequency = 0;
    if (in == nullptr || inSize != sizeof(frequency))
        return Refuse(ERROR_INVALID_PARAMETER);
    if (!m_configured)
        return Refuse(ERROR_NOT_READY);
    std::memcpy(&frequency, in, sizeof(frequency));
    StopDecoding();
    Sleep(kLockMs);
    m_tuned = m_device.Air().scenario.Find(frequency);
    const bool locked = m_tuned != nullptr && Figures().cer <= kLostCer;
    if (!locked)
        m_tuned = nullptr;
    m_device.Shared().Change([&](ReceiverState& s) { s.tunedFrequency = locked ? frequency : 0; });
    LogLine("tune %u %s", frequency, locked ? "locked" : "no multiplex");
    return locked ? TRUE : Refuse(ERROR_NOT_FOUND);
}

BOOL Session::ScanInfo(PBYTE out, DWORD outSize, DWORD* actual) {
    if (out == nullptr || outSize < sizeof(rd::ScanRecord))
        return Refuse(ERROR_INSUFFICIENT_BUFFER);
    if (m_tuned == nullptr)
        return Refuse(ERROR_NOT_READY);
    rd::ScanRecord record;
    FillScanRecord(*m_tuned, record);
    std::memcpy(out, &record, sizeof(record));
    *actual = sizeof(record);
    LogLine("scan %u: %u services", m_tuned->frequency, record.service_count);
    return TRUE;
}

BOOL Session::SetChannel(PBYTE in, DWORD inSize, PBYTE out, DWORD outSize, DWORD* actual) {
    rd::SubchannelRecord record;
    if (in == nullptr || inSize < sizeof(record))
        return Refuse(ERROR_INVALID_PARAMETER);
    std::memcpy(&record, in, sizeof(record));
    StopDecoding();
    if (m_tuned == nullptr)
        return Refuse(ERROR_NOT_READY);
    if (record.count < 1 || record.count > static_cast<int16_t>(rd::kSubchannelEntries)) {
        LogLine("refused selection of %d entries", record.count);
        return Refuse(ERROR_INVALID_PARAMETER);
    }
    std::vector<Decoding> decoding;
    for (int16_t i = 0; i < record.count; ++i) {
        const rd::SubchannelEntry& entry = record.entries[i];
        const ScenarioService* found = nullptr;
        for (const ScenarioService& service : m_tuned->services) {
            if (service.subchannel == entry.subch_id && service.id == entry.sid)
                found = &service;
        }
        const bool knownKind = entry.kind == rd::kDecodeVideo || entry.kind == rd::kDecodeAudio ||
                               entry.kind == rd::kDecodePacketData;
        if (entry.freq != m_tuned->frequency || found == nullptr || !knownKind) {
            LogLine("refused selection: %u/%u/0x%08X kind %u is not on the tuned multiplex",
                    entry.freq, entry.subch_id, entry.sid, entry.kind);
            return Refuse(ERROR_INVALID_PARAMETER);
        }
        decoding.push_back({found, m_device.Air().StreamOf(*found), entry.kind});
    }
    std::string line = "decode";
    for (const Decoding& d : decoding) {
        char part[64];
        snprintf(part, sizeof(part), " %u/0x%08X/%u", d.service->subchannel, d.service->id, d.kind);
        line += part;
    }
    LogLine("%s", line.c_str());
    m_decoding = std::move(decoding);
    const uint32_t count = static_cast<uint32_t>(m_decoding.size());
    m_device.Shared().Change([&](ReceiverState& s) { s.decodedSubchannels = count; });
    if (out != nullptr && outSize >= sizeof(record)) {
        std::memcpy(out, &record, sizeof(record));
        *actual = sizeof(record);
    }
    return TRUE;
}

BOOL Session::Status(PBYTE out, DWORD outSize, DWORD* actual) {
    if (out == nullptr || outSize < sizeof(rd::SignalStatus))
        return Refuse(ERROR_INSUFFICIENT_BUFFER);
    const SignalFigures figures = Figures();
    const rd::SignalStatus status = {figures.ber, figures.cer, figures.snr, figures.rssi};
    std::memcpy(out, &status, sizeof(status));
    *actual = sizeof(status);
    return TRUE;
}

BOOL Session::ScanSignal(PBYTE out, DWORD outSize, DWORD* actual) {
    if (out == nullptr || outSize < sizeof(uint32_t))
        return Refuse(ERROR_INSUFFICIENT_BUFFER);
    if (m_tuned == nullptr)
        return Refuse(ERROR_NOT_READY);
    std::memcpy(out, &m_tuned->scanSignal, sizeof(uint32_t));
    *actual = sizeof(uint32_t);
    return TRUE;
}

// A block is due once a decoded service has kHandOutBytes for it or the
// FIC is due, at the earliest kMinBlockPeriodMs and at the latest
// kMaxBlockPeriodMs after the last one.
DWORD Session::MsUntilNextBlock(DWORD now) {
    const DWORD since = now - m_lastRead;
    DWORD due = kMaxBlockPeriodMs;
    const bool receiving = m_tuned != nullptr && Figures().cer <= kLostCer;
    const uint64_t wanted = uint64_t(kHandOutBytes) * 1000;
    for (const Decoding& d : m_decoding) {
        const uint64_t rate = d.service->rate;
        if (!receiving || d.bytes == nullptr || rate == 0)
            continue;
        const uint64_t owed = d.budget + rate * since;
        const uint64_t more = owed >= wanted ? 0 : (wanted - owed + rate - 1) / rate;
        due = static_cast<DWORD>(std::min<uint64_t>(due, since + more));
    }
    if (receiving && m_tuned->ficIntervalMs != 0) {
        const DWORD sinceFic = now - m_lastFic;
        const DWORD interval = m_tuned->ficIntervalMs;
        due = std::min(due, since + (sinceFic >= interval ? 0 : interval - sinceFic));
    }
    due = std::max(due, kMinBlockPeriodMs);
    return due > since ? due - since : 0;
}

void Session::Fill(rd::ReadBlock& block, DWORD elapsedMs, DWORD now) {
    if (m_tuned == nullptr)
        return;
    const bool lost = Figures().cer > kLostCer;
    uint32_t handed[3] = {};
    for (Decoding& d : m_decoding) {
        // The broadcast goes on while nothing is received.
        d.budget = std::min<uint64_t>(d.budget + uint64_t(d.service->rate) * elapsedMs,
                                      uint64_t(rd::kStreamBytes) * 1000);
        if (d.bytes == nullptr || lost) {
            d.budget = 0;
            continue;
        }
        uint32_t* length = &block.audio_length;
        uint8_t* area = block.audio;
        size_t slot = 1;
        if (d.kind == rd::kDecodeVideo) {
            length = &block.video_length;
            area = block.video;
            slot = 0;
        } else if (d.kind == rd::kDecodePacketData) {
            length = &block.packet_length;
            area = block.packet;
            slot = 2;
        }
        uint32_t take =
            static_cast<uint32_t>(std::min<uint64_t>(d.budget / 1000, rd::kStreamBytes - *length));
        d.budget -= uint64_t(take) * 1000;
        const std::vector<uint8_t>& bytes = *d.bytes;
        while (take != 0) {
            const uint32_t run =
                static_cast<uint32_t>(std::min<size_t>(take, bytes.size() - d.offset));
            std::memcpy(area + *length, bytes.data() + d.offset, run);
            *length += run;
            handed[slot] += run;
            take -= run;
            d.offset = (d.offset + run) % bytes.size();
        }
    }
    if (m_tuned->ficIntervalMs != 0 && !lost && now - m_lastFic >= m_tuned->ficIntervalMs) {
        m_lastFic = now;
        const uint32_t marker = 1;
        std::memcpy(block.fic + rd::kFicPresentOffset, &marker, sizeof(marker));
        std::memcpy(block.fic, "FIC", 3);
    }
    for (size_t slot = 0; slot < 3; ++slot)
        m_handed[slot] += handed[slot];
    ++m_handedBlocks;
    PublishHanded(now);
}

void Session::AddHanded(ReceiverState& s) {
    s.videoBytes += m_handed[0];
    s.audioBytes += m_handed[1];
    s.packetBytes += m_handed[2];
    s.blocks += m_handedBlocks;
    std::fill(std::begin(m_handed), std::end(m_handed), 0);
    m_handedBlocks = 0;
}

// The shared counts take the cross-process lock: they are brought up to
// date every kPublishMs, not with every block.
void Session::PublishHanded(DWORD now) {
    if (now - m_lastPublish < kPublishMs)
        return;
    m_lastPublish = now;
    m_device.Shared().Change([&](ReceiverState& s) { AddHanded(s); });
}

DWORD Session::Read(PBYTE buffer, DWORD count) {
    if (buffer == nullptr || count < sizeof(rd::ReadBlock)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return static_cast<DWORD>(-1);
    }
    DWORD wait = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_readBefore)
            wait = MsUntilNextBlock(NowMs());
    }
    if (wait != 0)
        Sleep(wait);

    std::lock_guard<std::mutex> guard(m_lock);
    const DWORD now = NowMs();
    const DWORD elapsed =
        m_readBefore ? std::min(now - m_lastRead, kMaxCatchUpMs) : kMinBlockPeriodMs;
    m_lastRead = now;
    m_readBefore = true;
    auto* block = reinterpret_cast<rd::ReadBlock*>(buffer);
    std::memset(block, 0, sizeof(rd::ReadBlock));
    Fill(*block, elapsed, now);
    return sizeof(rd::ReadBlock);
}

std::wstring ScenarioPath(LPCWSTR registryKey) {
    std::wstring path = kDefaultScenario;
    if (registryKey == nullptr || *registryKey == L'\0')
        return path;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, registryKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return path;
    wchar_t value[MAX_PATH] = {};
    DWORD type = 0;
    DWORD bytes = sizeof(value) - sizeof(wchar_t);
    if (RegQueryValueExW(key, L"Scenario", nullptr, &type, reinterpret_cast<BYTE*>(value),
                         &bytes) == ERROR_SUCCESS &&
        type == REG_SZ && value[0] != L'\0')
        path = value;
    RegCloseKey(key);
    return path;
}

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 128 ? static_cast<char>(c) : '?';
    return out;
}

} // namespace

extern "C" {

__declspec(dllexport) DWORD DMB_Init(LPCWSTR context, LPCVOID) {
    const std::wstring path = ScenarioPath(context);
    std::unique_ptr<Broadcast> broadcast = LoadBroadcast(path);
    if (!broadcast->error.empty())
        LogLine("scenario %s: %s", Narrow(path).c_str(), broadcast->error.c_str());
    else
        LogLine("scenario %s: %u multiplexes", Narrow(path).c_str(),
                static_cast<unsigned>(broadcast->scenario.ensembles.size()));
    return reinterpret_cast<DWORD>(new Device(std::move(broadcast)));
}

__declspec(dllexport) BOOL DMB_Deinit(DWORD deviceContext) {
    delete reinterpret_cast<Device*>(deviceContext);
    return TRUE;
}

__declspec(dllexport) DWORD DMB_Open(DWORD deviceContext, DWORD, DWORD) {
    auto* device = reinterpret_cast<Device*>(deviceContext);
    // The lock is tied to the handle: a process that ends frees it too.
    HANDLE lockFile = CreateFileW(kLockFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (lockFile == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const ReceiverState state = device->Shared().Snapshot();
        LogLine("open refused: held by process %u", state.holderProcess);
        device->Shared().Change([](ReceiverState& s) { ++s.refusedOpens; });
        SetLastError(error == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : error);
        return 0;
    }
    const DWORD process = GetCurrentProcessId();
    device->Shared().Change([&](ReceiverState& s) {
        s.holderProcess = process;
        ++s.opens;
    });
    LogLine("open by process %lu", static_cast<unsigned long>(process));
    return reinterpret_cast<DWORD>(new Session(*device, lockFile));
}

__declspec(dllexport) BOOL DMB_Close(DWORD openContext) {
    LogLine("close");
    delete reinterpret_cast<Session*>(openContext);
    return TRUE;
}

__declspec(dllexport) DWORD DMB_Read(DWORD openContext, LPVOID buffer, DWORD count) {
    return reinterpret_cast<Session*>(openContext)->Read(static_cast<PBYTE>(buffer), count);
}

__declspec(dllexport) BOOL DMB_IOControl(DWORD openContext, DWORD code, PBYTE in, DWORD inSize,
                                         PBYTE out, DWORD outSize, PDWORD outActual) {
    DWORD actual = 0;
    const BOOL done =
        reinterpret_cast<Session*>(openContext)->Control(code, in, inSize, out, outSize, &actual);
    if (outActual != nullptr)
        *outActual = actual;
    return done;
}

} // extern "C"
