#include "dmb/channel_file.h"

#include <ce/debug.h>

#include <cstdio>
#include <cstring>

namespace dmb {

namespace {

constexpr char kMagic[6] = {'D', 'M', 'B', 'C', 'H', '@'};
constexpr float kVersion = 1.0f;
constexpr size_t kDateCharacters = 30;

template <typename Value> void Append(std::vector<uint8_t>& bytes, const Value& value) {
    const auto* raw = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof(value));
}

} // namespace

std::wstring ChannelFileDate(const SYSTEMTIME& time) {
    const wchar_t* marker = time.wHour < 12 ? L"오전" : L"오후";
    const int hour = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
    wchar_t text[64];
    swprintf(text, 64, L"%04d년%d월%d일 %ls%d시%d분", time.wYear, time.wMonth, time.wDay, marker,
             hour, time.wMinute);
    return text;
}

std::vector<uint8_t> EncodeChannelFile(const std::vector<ChannelItem>& items,
                                       const SYSTEMTIME& written) {
    std::vector<uint8_t> bytes(kMagic, kMagic + sizeof(kMagic));
    bytes.insert(bytes.end(), 2, 0);
    Append(bytes, kVersion);
    Append(bytes, static_cast<uint32_t>(items.size()));
    wchar_t date[kDateCharacters] = {};
    const std::wstring text = ChannelFileDate(written);
    text.copy(date, kDateCharacters - 1);
    Append(bytes, date);
    for (const ChannelItem& item : items)
        Append(bytes, item);
    return bytes;
}

std::wstring ChannelFilePath(uint32_t slot, const std::wstring& dataFolder) {
    if (slot >= kChannelFileSlots)
        return {};
    wchar_t path[MAX_PATH];
    if (slot == 0)
        swprintf(path, MAX_PATH, L"%ls\\MyDmb.ch", dataFolder.c_str());
    else
        swprintf(path, MAX_PATH, L"%ls\\MyDmb%02d.ch", dataFolder.c_str(), slot);
    return path;
}

int32_t CChannelFile::Save(uint32_t slot, const std::vector<ChannelItem>& items) {
    const std::wstring path = ChannelFilePath(slot);
    if (path.empty())
        return 0;
    NKDbgPrintfW(L"%s - %d  strPath-%s\r\n", L"CChannelFile::Save", __LINE__, path.c_str());
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::vector<uint8_t> bytes = EncodeChannelFile(items, now);
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr)
        return 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    return written && closed ? 1 : 0;
}

void CChannelFile::Delete(uint32_t slot) {
    const std::wstring path = ChannelFilePath(slot);
    if (!path.empty())
        DeleteFileW(path.c_str());
}

} // namespace dmb
