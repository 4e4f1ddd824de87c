// Stream-device names: three letters, an index digit and a colon ("DMB1:").
#pragma once

#include <optional>
#include <string>

namespace ce::detail {

struct DeviceName {
    std::wstring prefix; // upper case
    unsigned index = 0;

    bool operator<(const DeviceName& other) const {
        return prefix != other.prefix ? prefix < other.prefix : index < other.index;
    }
};

std::optional<DeviceName> ParseDeviceName(const wchar_t* name);

// A prefix of exactly three ASCII letters, in upper case; none otherwise.
std::optional<std::wstring> NormalisePrefix(const wchar_t* prefix);

} // namespace ce::detail
