#include "scan_record_bytes.h"

#include <cstring>

namespace dmb_test {

namespace {

void Put(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, size_t size) {
    for (size_t i = 0; i < size; ++i)
        bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
}

void PutText(std::vector<uint8_t>& bytes, size_t offset, const std::string& text) {
    for (size_t i = 0; i < text.size() && i < 17; ++i)
        bytes.at(offset + i) = static_cast<uint8_t>(text[i]);
}

} // namespace

std::vector<uint8_t> ScanRecordBytes(uint32_t freq, uint16_t eid, const std::string& label,
                                     const std::vector<ScanService>& services, int declaredCount) {
    std::vector<uint8_t> bytes(2788, 0);
    Put(bytes, 0, freq, 4);
    Put(bytes, 4, declaredCount >= 0 ? declaredCount : static_cast<int>(services.size()), 1);
    Put(bytes, 6, eid, 2);
    PutText(bytes, 174, label);
    for (size_t i = 0; i < services.size() && i < 32; ++i) {
        const ScanService& s = services[i];
        Put(bytes, 78 + i, s.componentKind, 1);
        Put(bytes, 110 + i, s.subch, 1);
        Put(bytes, 142 + i, s.kind, 1);
        PutText(bytes, 191 + 17 * i, s.label);
        Put(bytes, 800 + 4 * i, s.sid, 4);
        Put(bytes, 1666 + 2 * i, s.dataType, 2);
    }
    return bytes;
}

} // namespace dmb_test
