// The in-memory ensemble database of one receiver: what a channel scan
// found on each multiplex (ensemble), its services and their components.
// The records are never stored raw; the file layout is the codec's
// (ensemble_file_codec.h).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace dmb {

constexpr uint32_t kMaxEnsembles = 32;
constexpr uint32_t kMaxServices = 16;
constexpr uint32_t kMaxComponents = 16;
constexpr uint32_t kLabelBytes = 50;

// ComponentDesc::type values.
enum ComponentType : int32_t {
    kComponentUnknownData = -1, // a data service of a kind the layer does not know
    kComponentAudio = 0,        // DAB audio
    kComponentVideo = 1,        // T-DMB video
    kComponentDataKind2 = 3,    // data service the driver reports as kind 2
    kComponentDataKind3 = 4,    // data service the driver reports as kind 3
    kComponentPacketData60 = 5, // packet data, component kind 60 (may carry TPEG)
    kComponentPacketData5 = 6,  // packet data, component kind 5 (may carry TPEG)
    kComponentLoadedOther = 7,  // a stored type byte above 7 loads as this
};

struct ComponentDesc {
    int32_t type = 0;
    uint8_t reserved = 0;  // 0 from a scan; stored and loaded
    uint32_t subch_id = 0; // the driver's subchannel id (an 8-bit value)
    char label[kLabelBytes] = {};
};

struct ServiceDesc {
    uint32_t sid = 0;
    char label[kLabelBytes] = {}; // zero-padded; a scan fills 17 bytes
    ComponentDesc comp_desc[kMaxComponents] = {};
    uint16_t comp_count = 0; // 0 to 16; a scan always sets 1
};

struct EnsembleDesc {
    uint16_t eid = 0;             // the multiplex's id as the driver reports it
    char label[kLabelBytes] = {}; // zero-padded; a scan fills 17 bytes
    uint32_t freq = 0;            // kHz
    ServiceDesc svr_desc[kMaxServices] = {};
    uint16_t svr_count = 0;   // 0 to 16
    uint16_t video_count = 0; // services of component type 1 (scan only)
    uint16_t audio_count = 0; // services of component type 0 (scan only)
    uint16_t data_count = 0;  // services of component types 3 to 6 (scan only)
    // The driver's signal value right after the scan of this multiplex; kept
    // and stored by the traffic shell, 0 in the DMB program.
    uint32_t scan_signal = 0;
};

// About 0.5 MB: keep it off the stack.
struct EnsembleDatabase {
    EnsembleDesc ensembles[kMaxEnsembles] = {};
    uint32_t ensemble_count = 0; // 0 to 32
    // Components by kind: type 1, type 0, the other types.
    uint8_t video_total = 0;
    uint8_t audio_total = 0;
    uint8_t other_total = 0;

    // Back to the state of a new receiver layer: no ensembles, all counts 0.
    void Clear();
};

static_assert(std::is_trivially_copyable_v<EnsembleDatabase>);

// Adds to an 8-bit total, staying at 255 rather than wrapping.
void AddToTotal(uint8_t& total, uint32_t amount = 1);

// A stored label up to its first zero, never past its 50 bytes: labels are
// kept byte for byte and need not be terminated.
std::string BoundedLabel(const char (&label)[kLabelBytes]);

} // namespace dmb
