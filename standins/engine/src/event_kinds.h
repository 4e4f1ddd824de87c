// The engine's events: the numeric id each one carries and the records
// that come with it. The media library copies the records of some ids
// (their sizes here and in its own table agree); the records are valid
// only during the callback, as the engine's interface says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ciplsim {

struct EventKind {
    const wchar_t* name;
    int32_t id;
    size_t record1Bytes;
    size_t record2Bytes;
};

// The kind of an event name; id 0 and no records for a name the engine
// does not know.
EventKind EventKindOf(const std::wstring& name);

// Record 2 of the player's events (state, volume, user operations,
// speed): where the source stands.
struct StatusRecord {
    int32_t state; // -1 none, 0 opened, 1 stopped, 2 paused, 3 running
    int32_t positionMs;
    int32_t durationMs;
    int32_t service;
    int32_t serviceCount;
    int32_t volume;
    int32_t speedPercent;
    uint32_t userOperations;
    int32_t reserved[2];
};
static_assert(sizeof(StatusRecord) == 40, "status record is 40 bytes");

// Record 2 of the end of a file.
struct EndRecord {
    int32_t positionMs;
    int32_t durationMs;
    uint32_t source; // the source's number within the engine
    int32_t reserved;
};
static_assert(sizeof(EndRecord) == 16, "end record is 16 bytes");

// A record's bytes as an event carries them.
template <typename Record> std::vector<uint8_t> RecordBytes(const Record& record) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof(Record));
}

// A record of `bytes` bytes holding text (UTF-16, zero-filled, cut to
// fit), for the events whose record is a name or a path.
std::vector<uint8_t> TextRecord(const std::wstring& text, size_t bytes);

} // namespace ciplsim
