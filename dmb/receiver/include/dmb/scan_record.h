// What the driver reports of the tuned multiplex (its scan record), turned
// into an ensemble slot of the database.
#pragma once

#include "dmb/ensemble_database.h"

#include <cstddef>
#include <cstdint>

namespace dmb {

// Replaces the slot with the record's ensemble: its id, 17-byte label and
// frequency, and its first 16 services, each with the one component a scan
// knows of: the service's subchannel and a type by its kind:
//   audio (0) -> type 0, counted as audio;  video (1) -> type 1, video;
//   data (3) with data type 4 -> type 5 for component kind 60, 6 for kind
//     5, counted as data; another component kind stays type 0, uncounted;
//   data with data type 3 -> type 4, with data type 2 -> type 3, counted;
//   data with any other data type -> type -1, uncounted;
//   any other kind stays type 0, uncounted, and lists as a radio service.
// Labels are bounded by the record's fields and zero-terminated in the
// slot. False, with the slot untouched, for a record shorter than
// receiver_driver::ScanRecord.
bool ParseScanRecord(const uint8_t* record, size_t size, EnsembleDesc& slot);

} // namespace dmb
