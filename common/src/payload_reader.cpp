#include "common/payload_reader.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace ipc {

namespace {

void PrintLine(const char* line) {
    std::printf("%s", line);
    std::fflush(stdout);
}

PayloadLogSink g_logSink = PrintLine;

// Length of a text in a fixed block: up to the first zero or the block's end.
size_t BoundedLength(const wchar_t* text, size_t units) {
    return static_cast<size_t>(std::find(text, text + units, L'\0') - text);
}

} // namespace

void SetPayloadLogSink(PayloadLogSink sink) {
    g_logSink = sink != nullptr ? sink : PrintLine;
}

void LogRefusedPayload(uint32_t code, uint32_t cbData, uint32_t needed) {
    char line[128];
    std::snprintf(line, sizeof(line), "\n\nPAYLOAD___refused code %u: %u bytes, %u needed\n", code,
                  cbData, needed);
    g_logSink(line);
}

bool DecodePath(const void* data, uint32_t cbData, std::wstring& out) {
    out.clear();
    if (cbData == 0)
        return true;
    // The path is cbData/2 characters: an odd last byte is no character.
    const size_t units = cbData / sizeof(wchar_t);
    if (data == nullptr) {
        char line[96];
        std::snprintf(line, sizeof(line), "\n\nPAYLOAD___refused path of %u bytes\n", cbData);
        g_logSink(line);
        return false;
    }
    // Copy unit by unit: the sender's block need not be aligned for wchar_t.
    out.resize(units);
    std::memcpy(&out[0], data, units * sizeof(wchar_t));
    out.resize(BoundedLength(out.data(), units));
    return true;
}

std::wstring TrackInfoText(const TrackInfoPayload& payload) {
    return std::wstring(payload.text, BoundedLength(payload.text, TrackInfoPayload::kUnits));
}

TrackInfoPayload MakeTrackInfo(const std::wstring& text) {
    TrackInfoPayload payload = {};
    const size_t units = std::min(text.size(), TrackInfoPayload::kUnits);
    std::copy_n(text.data(), units, payload.text);
    return payload;
}

std::wstring SubtitleText(const SubtitlePayload& payload) {
    return std::wstring(payload.text, BoundedLength(payload.text, SubtitlePayload::kMaxChars));
}

SubtitlePayload MakeSubtitle(const std::wstring& text) {
    SubtitlePayload payload = {};
    const size_t units = std::min(text.size(), SubtitlePayload::kMaxChars);
    std::copy_n(text.data(), units, payload.text);
    return payload;
}

} // namespace ipc
