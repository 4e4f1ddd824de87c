// Raw settings records kept in small files of their own: read over a
// record that already holds its defaults, written whole in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace player_settings {

enum class RecordFileRead {
    Missing,   // could not be opened: the record is untouched
    Short,     // fewer bytes than the record: only those were taken
    Whole,     // exactly one record
    Oversized, // more bytes than the record: the first record's worth was taken
};

// Overlays the record with as many bytes as the file holds, at most size.
RecordFileRead ReadRecordFile(const std::wstring& path, void* record, size_t size);

// Writes the record to a temporary file beside the old one and renames it
// over that, so a power loss leaves either the old or the new record, never
// a short file. False when any step fails; the old file then stays.
bool WriteRecordFile(const std::wstring& path, const void* record, size_t size);

template <typename Record> RecordFileRead ReadRecord(const std::wstring& path, Record& record) {
    return ReadRecordFile(path, &record, sizeof(record));
}
template <typename Record> bool WriteRecord(const std::wstring& path, const Record& record) {
    return WriteRecordFile(path, &record, sizeof(record));
}

// The position file beside each player's record: one int32, seconds. A
// missing or short file, or a negative value, reads as 0.
int32_t ReadPositionFile(const std::wstring& path);
bool WritePositionFile(const std::wstring& path, int32_t seconds);

// The volume reset done for a player while it is not running: its stored
// record (defaults for what the file lacks, a missing file included) with
// nVolume set and every other byte kept, written back whole.
template <typename Record> bool ResetStoredVolume(const std::wstring& path, int32_t volume) {
    Record record;
    ReadRecord(path, record);
    record.nVolume = volume;
    return WriteRecord(path, record);
}

} // namespace player_settings
