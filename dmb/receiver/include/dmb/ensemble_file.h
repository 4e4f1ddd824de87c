// Reading and writing the ensemble database file through the OS wrappers.
// The DMB program keeps its database in "\DataStorage\TMDB.dat"; the traffic
// shell, which builds the same receiver layer, keeps its own in
// "\DataStorage\TPEG.dat" in the variant with scan signals.
#pragma once

#include "dmb/ensemble_database.h"
#include "dmb/ensemble_file_codec.h"

#include <cstdint>

namespace dmb {

// Results of SaveEnsembleFile and LoadEnsembleFile.
enum EnsembleFileResult : int32_t {
    kEnsembleFileDone = 0,
    kEnsembleFileFailed = 1,
};

// Which file a build of the receiver layer keeps its database in.
struct EnsembleFileVariant {
    const char* path; // 8-bit, as the OS wrappers open files
    EnsembleFileFormat format;
};

constexpr EnsembleFileVariant kDmbEnsembleFile = {"\\DataStorage\\TMDB.dat",
                                                  EnsembleFileFormat::kPlain};
constexpr EnsembleFileVariant kTrafficEnsembleFile = {"\\DataStorage\\TPEG.dat",
                                                      EnsembleFileFormat::kWithScanSignal};

// Writes the database from scratch into "<path>.tmp" beside the file,
// tagged "__02" until every record is in it, then "TM02", and renames it
// over the file, so a save cut off at any point leaves the old file or the
// new one whole. When the rename is refused while another program reads
// the file, or no file can be made beside it, the same bytes are written
// over the file in place, where a cut save leaves "__02", which no load
// accepts. kEnsembleFileFailed when no file can be created, or a write,
// seek, close or the rename fails; a failure before the in-place write
// leaves the old file as it was.
EnsembleFileResult SaveEnsembleFile(const char* path, const EnsembleDatabase& database,
                                    EnsembleFileFormat format);

// Sets the three totals to 0, then replaces the database's content with the
// file's as DecodeEnsembleFile tells. kEnsembleFileFailed only when the
// file cannot be opened; a file with another tag or cut short is read as
// far as it goes and gives kEnsembleFileDone.
EnsembleFileResult LoadEnsembleFile(const char* path, EnsembleDatabase& database,
                                    EnsembleFileFormat format);

} // namespace dmb
