#include "device_name.h"

namespace ce::detail {
namespace {

constexpr size_t kPrefixLength = 3;

bool IsAsciiLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

wchar_t UpperAscii(wchar_t c) {
    return (c >= L'a' && c <= L'z') ? c - L'a' + L'A' : c;
}

} // namespace

std::optional<std::wstring> NormalisePrefix(const wchar_t* prefix) {
    if (prefix == nullptr)
        return std::nullopt;
    std::wstring upper;
    for (size_t i = 0; i < kPrefixLength; ++i) {
        if (!IsAsciiLetter(prefix[i]))
            return std::nullopt;
        upper.push_back(UpperAscii(prefix[i]));
    }
    if (prefix[kPrefixLength] != L'\0')
        return std::nullopt;
    return upper;
}

std::optional<DeviceName> ParseDeviceName(const wchar_t* name) {
    if (name == nullptr)
        return std::nullopt;
    for (size_t i = 0; i < kPrefixLength; ++i) {
        if (!IsAsciiLetter(name[i]))
            return std::nullopt;
    }
    const wchar_t digit = name[kPrefixLength];
    if (digit < L'0' || digit > L'9' || name[kPrefixLength + 1] != L':' ||
        name[kPrefixLength + 2] != L'\0')
        return std::nullopt;
    DeviceName parsed;
    parsed.prefix = *NormalisePrefix(std::wstring(name, kPrefixLength).c_str());
    parsed.index = static_cast<unsigned>(digit - L'0');
    return parsed;
}

} // namespace ce::detail
