#include "launcher/trip_config.h"

#include <windows.h>

namespace launcher {
namespace {

std::wstring Decode(std::string_view bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::wstring text((bytes.size() - 2) / 2, L'\0');
        for (size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                           static_cast<unsigned char>(bytes[3 + 2 * i]) << 8);
        }
        return text;
    }
    UINT codePage = CP_ACP;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        codePage = CP_UTF8;
        bytes.remove_prefix(3);
    }
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
    return text;
}

} // namespace

bool TripConfig::IsPlainFileName(std::wstring_view name) {
    if (name.empty())
        return false;
    if (name.find_first_of(L"\\/:") != std::wstring_view::npos)
        return false;
    return name.find(L"..") == std::wstring_view::npos;
}

std::optional<std::wstring> TripConfig::FileNameFromFirstLine(std::string_view bytes) {
    std::wstring line = Decode(bytes);
    const size_t end = line.find(L'\n');
    if (end != std::wstring::npos)
        line.resize(end);
    while (!line.empty() && (line.back() == L'\r' || line.back() == L'\n'))
        line.pop_back();
    // A longer line would be cut by the reader into another name.
    if (line.size() > kMaxLine || !IsPlainFileName(line))
        return std::nullopt;
    return line;
}

} // namespace launcher
