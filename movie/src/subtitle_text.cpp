#include "subtitle_text.h"

#include "common/payload_reader.h"

#include <algorithm>
#include <cstring>

namespace movie {

namespace {

void RemoveAll(std::wstring& text, const std::wstring& what) {
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at))
        text.erase(at, what.size());
}

void ReplaceAll(std::wstring& text, const std::wstring& what, const std::wstring& with) {
    for (size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at)) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
}

} // namespace

std::wstring SubtitleOfPayload(const void* data, uint32_t cbData) {
    ipc::SubtitlePayload payload = {};
    if (data == nullptr)
        return std::wstring();
    const size_t units =
        std::min<size_t>(cbData / sizeof(wchar_t), ipc::SubtitlePayload::kMaxChars);
    std::memcpy(payload.text, data, units * sizeof(wchar_t));
    return ipc::SubtitleText(payload);
}

std::wstring SubtitleForDisplay(const std::wstring& text) {
    std::wstring shown = text;
    if (!shown.empty() && shown[0] == L'\n')
        shown.erase(0, 1);
    RemoveAll(shown, L"<i>");
    RemoveAll(shown, L"</i>");
    ReplaceAll(shown, L"\r\n", L"\n");
    ReplaceAll(shown, L"\n\r", L"\n");
    return shown;
}

} // namespace movie
