// The records of the ensemble database file, byte for byte: little-endian,
// packed without padding.
#pragma once

#include "dmb/ensemble_database.h"

#include <cstddef>
#include <cstdint>

namespace dmb {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the records are copied as they lie in the file");

#pragma pack(push, 1)

struct EnsembleFileHeader {
    char tag[4];            // "__02" while written, "TM02" once complete
    uint8_t ensemble_count; // ensemble records that follow
};

// Followed by its service records (and, in TPEG.dat, a signal trailer).
struct EnsembleRecord {
    uint32_t freq; // kHz
    uint16_t eid;
    char label[kLabelBytes];
    uint8_t service_count; // service records that follow
};

// Followed by its component records.
struct ServiceRecord {
    uint32_t sid;
    char label[kLabelBytes];
    uint8_t component_count; // component records that follow
};

struct ComponentRecord {
    uint32_t subch_id;
    uint8_t type; // 0 to 7; -1 is stored as 0xFF
    uint8_t reserved;
    char label[kLabelBytes];
};

// TPEG.dat only, after an ensemble's last service record.
struct SignalTrailer {
    uint32_t scan_signal;
    uint8_t zero; // written 0, ignored when loading
};

#pragma pack(pop)

static_assert(sizeof(EnsembleFileHeader) == 5);
static_assert(offsetof(EnsembleFileHeader, ensemble_count) == 4);

static_assert(sizeof(EnsembleRecord) == 57);
static_assert(offsetof(EnsembleRecord, eid) == 4);
static_assert(offsetof(EnsembleRecord, label) == 6);
static_assert(offsetof(EnsembleRecord, service_count) == 56);

static_assert(sizeof(ServiceRecord) == 55);
static_assert(offsetof(ServiceRecord, label) == 4);
static_assert(offsetof(ServiceRecord, component_count) == 54);

static_assert(sizeof(ComponentRecord) == 56);
static_assert(offsetof(ComponentRecord, type) == 4);
static_assert(offsetof(ComponentRecord, reserved) == 5);
static_assert(offsetof(ComponentRecord, label) == 6);

static_assert(sizeof(SignalTrailer) == 5);
static_assert(offsetof(SignalTrailer, zero) == 4);

} // namespace dmb
