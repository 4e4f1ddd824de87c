// The broadcast receiver's stream driver "DMB1:": its I/O controls and the
// records they and ReadFile carry, byte for byte (little-endian, packed).
// The DMB program and the traffic shell open it exclusively, one at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace receiver_driver {

constexpr const wchar_t* kDeviceName = L"DMB1:";

// I/O controls; a zero return of DeviceIoControl is a failure.
constexpr uint32_t DMB_IOCTL_SET_CONFIG = 0x222800;      // in 4 bytes {64, 0, 0, 0}; out 4 bytes
constexpr uint32_t DMB_IOCTL_SET_FREQ = 0x222804;        // in the frequency (kHz, u32)
constexpr uint32_t DMB_IOCTL_GET_SCAN_INFO = 0x222808;   // out a ScanRecord
constexpr uint32_t DMB_IOCTL_SET_CHANNEL = 0x222810;     // in and out a SubchannelRecord
constexpr uint32_t DMB_IOCTL_STOP_DMB = 0x222818;        // stops decoding
constexpr uint32_t TDMB_Get_Status = 0x22281C;           // out a SignalStatus
constexpr uint32_t DMB_IOCTL_GET_SCAN_SIGNAL = 0x222820; // out the tuned multiplex's u32
constexpr uint32_t INC_Dmb_Enable_Msg = 0x222824;        // in u32 1

constexpr uint8_t kConfigBytes[4] = {64, 0, 0, 0};
constexpr uint32_t kEnableMessages = 1;

// The band, in scan order (kHz).
constexpr uint32_t kFrequencyCount = 21;
constexpr uint32_t kFrequencies[kFrequencyCount] = {
    175280, 177008, 178736, 181280, 183008, 184736, 187280, 189008, 190736, 193280, 195008,
    196736, 199280, 201008, 202736, 205280, 207008, 208736, 211280, 213008, 214736};

// ScanRecord::service_kind values.
constexpr uint8_t kServiceAudio = 0;
constexpr uint8_t kServiceVideo = 1;
constexpr uint8_t kServiceData = 3;
// ScanRecord::data_type values of a data service that matter.
constexpr uint16_t kDataType2 = 2;
constexpr uint16_t kDataType3 = 3;
constexpr uint16_t kDataTypePacket = 4;
// ScanRecord::component_kind values of a packet-data service that matter.
constexpr uint8_t kPacketComponent60 = 60;
constexpr uint8_t kPacketComponent5 = 5;

constexpr uint32_t kScanServices = 32;
constexpr uint32_t kScanLabelBytes = 17;

#pragma pack(push, 1)

// What the tuned multiplex carries (DMB_IOCTL_GET_SCAN_INFO). Only the
// named fields are the driver's contract; the other bytes are its own.
struct ScanRecord {
    uint32_t freq; // kHz
    uint8_t service_count;
    uint8_t reserved5;
    uint16_t eid;
    uint8_t reserved8[70];
    uint8_t component_kind[kScanServices]; // of packet-data services
    uint8_t subch_id[kScanServices];
    uint8_t service_kind[kScanServices];
    char ensemble_label[kScanLabelBytes];
    char service_label[kScanServices][kScanLabelBytes];
    uint8_t reserved735[65];
    uint32_t sid[kScanServices];
    uint8_t reserved928[738];
    uint16_t data_type[kScanServices];
    uint8_t reserved1730[1058];
};

// SubchannelRecord::entries[i].kind values.
constexpr uint8_t kDecodeAudio = 0;
constexpr uint8_t kDecodeVideo = 1;
constexpr uint8_t kDecodePacketData = 3;

struct SubchannelEntry {
    uint32_t freq; // kHz
    uint8_t reserved4[4];
    uint8_t kind;
    uint8_t reserved9[35];
    uint8_t subch_id;
    uint8_t reserved45[11];
    uint32_t sid;
    uint8_t reserved60[40];
};

constexpr uint32_t kSubchannelEntries = 32;

// The subchannels to decode (DMB_IOCTL_SET_CHANNEL); all other bytes zero.
struct SubchannelRecord {
    int16_t count;
    uint8_t reserved2[2];
    SubchannelEntry entries[kSubchannelEntries];
};

struct SignalStatus {
    uint32_t ber;
    uint32_t cer;
    uint32_t snr;
    uint32_t rssi;
};

constexpr uint32_t kFicBytes = 4848;
constexpr uint32_t kStreamBytes = 8192;

// One ReadFile: the driver fills what it has of the decoded subchannels.
struct ReadBlock {
    uint8_t fic[kFicBytes]; // holds data when the u32 at kFicPresentOffset is not 0
    uint32_t video_length;
    uint8_t video[kStreamBytes]; // T-DMB transport stream
    uint32_t audio_length;
    uint8_t audio[kStreamBytes]; // DAB audio
    uint32_t packet_length;
    uint8_t packet[kStreamBytes]; // packet data (the TPEG service)
};

#pragma pack(pop)

constexpr size_t kFicPresentOffset = 28;

static_assert(sizeof(ScanRecord) == 2788);
static_assert(offsetof(ScanRecord, service_count) == 4);
static_assert(offsetof(ScanRecord, eid) == 6);
static_assert(offsetof(ScanRecord, component_kind) == 78);
static_assert(offsetof(ScanRecord, subch_id) == 110);
static_assert(offsetof(ScanRecord, service_kind) == 142);
static_assert(offsetof(ScanRecord, ensemble_label) == 174);
static_assert(offsetof(ScanRecord, service_label) == 191);
static_assert(offsetof(ScanRecord, sid) == 800);
static_assert(offsetof(ScanRecord, data_type) == 1666);

static_assert(sizeof(SubchannelEntry) == 100);
static_assert(offsetof(SubchannelEntry, kind) == 8);
static_assert(offsetof(SubchannelEntry, subch_id) == 44);
static_assert(offsetof(SubchannelEntry, sid) == 56);
static_assert(sizeof(SubchannelRecord) == 3204);
static_assert(offsetof(SubchannelRecord, entries) == 4);

static_assert(sizeof(SignalStatus) == 16);
static_assert(offsetof(SignalStatus, cer) == 4);
static_assert(offsetof(SignalStatus, rssi) == 12);

static_assert(sizeof(ReadBlock) == 29436);
static_assert(offsetof(ReadBlock, video_length) == 4848);
static_assert(offsetof(ReadBlock, video) == 4852);
static_assert(offsetof(ReadBlock, audio_length) == 13044);
static_assert(offsetof(ReadBlock, audio) == 13048);
static_assert(offsetof(ReadBlock, packet_length) == 21240);
static_assert(offsetof(ReadBlock, packet) == 21244);

} // namespace receiver_driver
