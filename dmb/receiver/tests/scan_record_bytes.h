// Scan records as the driver hands them out, written byte by byte at
// their documented offsets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dmb_test {

struct ScanService {
    uint32_t sid = 0;
    uint8_t kind = 0; // 0 audio, 1 video, 3 data
    uint8_t subch = 0;
    uint16_t dataType = 0;
    uint8_t componentKind = 0;
    std::string label; // up to 17 bytes, not terminated at 17
};

// A 2788-byte record of a multiplex; `declaredCount` overrides the number
// of services the record says it holds.
std::vector<uint8_t> ScanRecordBytes(uint32_t freq, uint16_t eid, const std::string& label,
                                     const std::vector<ScanService>& services,
                                     int declaredCount = -1);

} // namespace dmb_test
