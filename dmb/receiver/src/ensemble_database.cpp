#include "dmb/ensemble_database.h"

#include <algorithm>
#include <cstring>

namespace dmb {

void EnsembleDatabase::Clear() {
    // Assigning a fresh database would put half a megabyte on the stack.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

void AddToTotal(uint8_t& total, uint32_t amount) {
    const uint32_t sum = total + std::min<uint32_t>(amount, UINT8_MAX);
    total = static_cast<uint8_t>(std::min<uint32_t>(sum, UINT8_MAX));
}

std::string BoundedLabel(const char (&label)[kLabelBytes]) {
    const void* end = std::memchr(label, 0, kLabelBytes);
    const size_t length = end ? static_cast<const char*>(end) - label : kLabelBytes;
    return std::string(label, length);
}

} // namespace dmb
