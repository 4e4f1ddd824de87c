// What every receiver of WM_COPYDATA uses to take a payload: a path is
// taken from exactly cbData bytes, never beyond; a fixed record is copied
// only when cbData holds all of it. A refused payload is logged and
// nothing is copied. These work on plain bytes, so they are tested
// without windows.
#pragma once

#include "common/payloads.h"
#include "common/settings_record.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace ipc {

// Decodes a path of cbData/2 characters (UTF-16 without terminator); the
// last byte of an odd cbData is no character and is not read. cbData 0 (or
// 1) is the empty path. Data missing for a non-zero cbData is refused
// (false, out emptied). A sender that included a terminator gets its path
// up to that terminator.
bool DecodePath(const void* data, uint32_t cbData, std::wstring& out);

// Logs a refused payload: its code, the size that came and the size needed.
void LogRefusedPayload(uint32_t code, uint32_t cbData, uint32_t needed);

// Copies a fixed record of type T from the payload when cbData is at least
// sizeof(T); a longer payload is accepted and its tail ignored. A shorter
// one is refused and logged, and out is left as it was.
template <typename T> bool ReadFixed(uint32_t code, const void* data, uint32_t cbData, T& out) {
    static_assert(std::is_trivially_copyable<T>::value, "payloads are plain bytes");
    if (data == nullptr || cbData < sizeof(T)) {
        LogRefusedPayload(code, cbData, static_cast<uint32_t>(sizeof(T)));
        return false;
    }
    std::memcpy(&out, data, sizeof(T));
    return true;
}

// The track information's text: at most 520 units, stopping at the first zero.
std::wstring TrackInfoText(const TrackInfoPayload& payload);
// Builds the track information from the first 520 units of text, zero-filled.
TrackInfoPayload MakeTrackInfo(const std::wstring& text);

// The subtitle's text: at most 511 units, stopping at the first zero.
std::wstring SubtitleText(const SubtitlePayload& payload);
// Builds the subtitle from at most 511 units of text, terminated and zero-filled.
SubtitlePayload MakeSubtitle(const std::wstring& text);

// Where refused payloads are reported; by default a debug line on stdout.
// Tests install their own sink to see what was refused.
using PayloadLogSink = void (*)(const char* line);
void SetPayloadLogSink(PayloadLogSink sink);

} // namespace ipc
