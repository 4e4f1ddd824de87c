// Raw records kept in small files of their own (the settings record, the
// players' records and positions): read over a record that already holds
// its defaults, written whole in one step.
#pragma once

#include <cstddef>
#include <string>

#include <windows.h>

namespace storage {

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
// a short file. While another program has the file open (the programs read
// these files with a plain fopen "rb") the rename is refused; it is tried
// again for a short while, and then the record is written over the file in
// place, which such readers allow. False only when neither reached the
// file: the old file then stays, and the caller's next write of its whole
// record tries again.
bool WriteRecordFile(const std::wstring& path, const void* record, size_t size);

// Renames a finished temporary file over the file it replaces. While a
// reader holds the target the rename is refused; it is tried again for a
// short while. ERROR_SUCCESS, or the error of the last attempt; the
// temporary file is left for the caller either way.
DWORD ReplaceFileRetrying(const std::wstring& temporary, const std::wstring& path);

// True for the error of a rename that a reader holding the target refused
// (error 5 under Wine, a sharing violation on the unit).
bool IsReplaceRefused(DWORD error);

template <typename Record> RecordFileRead ReadRecord(const std::wstring& path, Record& record) {
    return ReadRecordFile(path, &record, sizeof(record));
}
template <typename Record> bool WriteRecord(const std::wstring& path, const Record& record) {
    return WriteRecordFile(path, &record, sizeof(record));
}

} // namespace storage
