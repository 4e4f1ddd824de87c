#include "remote_keys.h"

#include <cctype>

namespace board {

namespace {

struct NamedKey {
    const char* name;
    uint32_t code;
};

constexpr NamedKey kNamedKeys[] = {
    {"LEFT", 37}, {"UP", 38}, {"RIGHT", 39}, {"DOWN", 40}, {"SELECT", 41}, {"HELP", 47},
};
constexpr uint32_t kF1 = 112;
constexpr int kFunctionKeys = 24;
constexpr uint32_t kLargestCode = 255;

// Digits only, without leading zeros, as a number 1 to `largest`.
std::optional<uint32_t> Decimal(const std::string& digits, uint32_t largest) {
    if (digits.empty() || digits.size() > 3 || digits[0] == '0')
        return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    if (value > largest)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<uint32_t> RemoteKeyCode(const std::string& name) {
    std::string upper;
    for (char c : name)
        upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    if (upper.compare(0, 3, "VK_") == 0)
        upper.erase(0, 3);
    for (const NamedKey& key : kNamedKeys) {
        if (upper == key.name)
            return key.code;
    }
    if (upper.size() >= 2 && upper[0] == 'F') {
        if (const auto n = Decimal(upper.substr(1), kFunctionKeys))
            return kF1 + *n - 1;
        return std::nullopt;
    }
    return Decimal(upper, kLargestCode);
}

} // namespace board
