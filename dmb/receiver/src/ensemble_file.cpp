#include "dmb/ensemble_file.h"

#include "dmb/os_wrappers.h"

#include "common/storage_paths.h"

#include "storage/record_file.h"

#include <ce/debug.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dmb {

namespace {

constexpr bool SameAsciiPath(const char* narrow, const wchar_t* wide) {
    for (; *narrow != '\0' || *wide != L'\0'; ++narrow, ++wide) {
        if (static_cast<wchar_t>(*narrow) != *wide)
            return false;
    }
    return true;
}

static_assert(SameAsciiPath(kDmbEnsembleFile.path, storage::kEnsembleDatabaseFile));
static_assert(SameAsciiPath(kTrafficEnsembleFile.path, storage::kTrafficDatabaseFile));

// The traffic shell's build logs each ensemble's signal and its bytes.
void LogSignals(const wchar_t* format, const EnsembleDatabase& database, uint32_t count) {
    for (uint32_t e = 0; e < count; ++e) {
        const uint32_t signal = database.ensembles[e].scan_signal;
        NKDbgPrintfW(format, signal, signal & 0xFF, (signal >> 8) & 0xFF, (signal >> 16) & 0xFF,
                     signal >> 24, 0);
    }
}

bool WriteAll(FILE* file, const void* data, uint32_t size) {
    return OsFileWrite(file, data, size) == size;
}

enum class ImageWrite { NotCreated, Failed, Written };

// Writes the image from scratch. The tag says "complete" only once every
// record is in the file, so a write that stops half-way leaves a file that
// no load accepts.
ImageWrite WriteImage(const char* path, std::vector<uint8_t> image) {
    FILE* file = OsFileOpen(path, kOsFileCreate);
    if (file == nullptr)
        return ImageWrite::NotCreated;
    std::copy(kPendingTag, kPendingTag + sizeof(kPendingTag), image.begin());
    const bool written = WriteAll(file, image.data(), static_cast<uint32_t>(image.size())) &&
                         OsFileSeek(file, 0, kOsSeekStart) == 0 &&
                         WriteAll(file, kCompleteTag, sizeof(kCompleteTag)) &&
                         OsFileSeek(file, 0, kOsSeekEnd) == 0;
    const bool closed = OsFileClose(file) == 1;
    return written && closed ? ImageWrite::Written : ImageWrite::Failed;
}

std::wstring WidePath(const char* path) {
    wchar_t* wide = AnsiToWide(path);
    std::wstring result = wide != nullptr ? wide : L"";
    OsFree(wide);
    return result;
}

// Puts the finished temporary file in the database file's place; the
// temporary file goes when the rename fails.
DWORD ReplaceWithTemporary(const char* path, const std::string& temporary) {
    const std::wstring wideTemporary = WidePath(temporary.c_str());
    const DWORD error = storage::ReplaceFileRetrying(wideTemporary, WidePath(path));
    if (error != ERROR_SUCCESS)
        DeleteFileW(wideTemporary.c_str());
    return error;
}

} // namespace

EnsembleFileResult SaveEnsembleFile(const char* path, const EnsembleDatabase& database,
                                    EnsembleFileFormat format) {
    if (path == nullptr)
        return kEnsembleFileFailed;
    const std::vector<uint8_t> image = EncodeEnsembleFile(database, format);
    if (format == EnsembleFileFormat::kWithScanSignal)
        LogSignals(L"SaveEDB(%d) - %x.%x.%x.%x.%x\r\n", database,
                   std::min(database.ensemble_count, kMaxEnsembles));

    // The new file is made beside the old one and renamed over it, so a
    // save cut off at any point leaves the old database or the new one.
    const std::string temporary = std::string(path) + ".tmp";
    switch (WriteImage(temporary.c_str(), image)) {
    case ImageWrite::Written: {
        const DWORD error = ReplaceWithTemporary(path, temporary);
        if (error == ERROR_SUCCESS)
            return kEnsembleFileDone;
        if (!storage::IsReplaceRefused(error))
            return kEnsembleFileFailed;
        break;
    }
    case ImageWrite::Failed:
        // The disk took only part of it; the old file stays whole.
        DeleteFileW(WidePath(temporary.c_str()).c_str());
        return kEnsembleFileFailed;
    case ImageWrite::NotCreated:
        break;
    }
    // No file beside it, or a reader holds the old one: written in place,
    // where a cut save leaves "__02" and the next start scans again.
    return WriteImage(path, image) == ImageWrite::Written ? kEnsembleFileDone : kEnsembleFileFailed;
}

EnsembleFileResult LoadEnsembleFile(const char* path, EnsembleDatabase& database,
                                    EnsembleFileFormat format) {
    database.video_total = 0;
    database.audio_total = 0;
    database.other_total = 0;
    FILE* file = OsFileOpen(path, kOsFileRead);
    if (file == nullptr)
        return kEnsembleFileFailed;

    // Nothing past the largest image can be part of the database.
    std::vector<uint8_t> image(MaxEnsembleFileBytes(format));
    const uint32_t size = OsFileRead(file, image.data(), static_cast<uint32_t>(image.size()));
    OsFileClose(file);

    const uint32_t loaded = DecodeEnsembleFile(image.data(), size, format, database);
    if (format == EnsembleFileFormat::kWithScanSignal)
        LogSignals(L"LoadEDB(%d) - %x.%x.%x.%x.%x\r\n", database, loaded);
    return kEnsembleFileDone;
}

} // namespace dmb
