#include "track_info.h"

#include <algorithm>
#include <cstring>

namespace music {

namespace {

constexpr size_t kTrackInfoUnits = 520;

// The position of the first `label`, -1 when it is absent.
long long Find(const std::wstring& text, const wchar_t* label) {
    const size_t at = text.find(label);
    return at == std::wstring::npos ? -1 : static_cast<long long>(at);
}

// A negative start counts as 0, a negative length as 0, and the cut stops
// at the text's end.
std::wstring Cut(const std::wstring& text, long long start, long long length) {
    start = std::max(0LL, start);
    length = std::max(0LL, length);
    if (static_cast<size_t>(start) >= text.size())
        return std::wstring();
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

bool IsMissing(const std::wstring& value) {
    return value.empty() || value == L"(null)";
}

} // namespace

std::wstring TrackInfoTextOf(const void* data, uint32_t cbData) {
    if (data == nullptr)
        return std::wstring();
    const size_t units = std::min<size_t>(cbData / 2, kTrackInfoUnits);
    std::wstring text(units, L'\0');
    if (units != 0)
        std::memcpy(&text[0], data, units * 2);
    const size_t end = text.find(L'\0');
    if (end != std::wstring::npos)
        text.resize(end);
    return text;
}

TrackInfo ParseTrackInfo(const std::wstring& text, const std::wstring& fileTitle) {
    const long long artist = Find(text, L"Artist:");
    const long long title = Find(text, L"Title:");
    const long long year = Find(text, L"Year:");
    TrackInfo info;
    info.artist = Cut(text, artist + 7, title - artist - 8);
    info.title = Cut(text, title + 6, year - title - 7);
    if (IsMissing(info.artist))
        info.artist = L"Unknown";
    if (IsMissing(info.title))
        info.title = fileTitle;
    return info;
}

} // namespace music
