// The ensemble database file, as bytes: the "TM02" image of ensembles,
// services and components that the DMB program keeps in "\DataStorage\TMDB.dat",
// and the traffic shell's variant in "\DataStorage\TPEG.dat", which follows
// each ensemble's services with its scan signal.
#pragma once

#include "dmb/ensemble_database.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dmb {

enum class EnsembleFileFormat {
    kPlain,          // TMDB.dat
    kWithScanSignal, // TPEG.dat: a 5-byte scan-signal trailer after each ensemble
};

// The tag of a complete file, and the tag the file carries while it is
// being written; only a complete file is ever loaded.
constexpr char kCompleteTag[4] = {'T', 'M', '0', '2'};
constexpr char kPendingTag[4] = {'_', '_', '0', '2'};

// The largest image of the format: 32 ensembles of 16 services of 16
// components. A decoder never looks further into a file.
size_t MaxEnsembleFileBytes(EnsembleFileFormat format);

// The complete image (tag "TM02") of the ensembles the database holds. The
// count bytes say how many records follow, so they are never above 32 or 16.
std::vector<uint8_t> EncodeEnsembleFile(const EnsembleDatabase& database,
                                        EnsembleFileFormat format);

// Replaces the database's content with an image's; returns the number of
// ensembles loaded.
// - The three totals go to 0 first, whatever follows.
// - An image without the tag "TM02" changes nothing else.
// - Otherwise the ensembles are read into their slots in file order, at
//   most 32, each with at most 16 services of at most 16 components. A type
//   byte above 7 loads as 7 and is not counted in a total.
// - An image that ends early keeps what was read before the cut: the
//   ensembles read in full, and the ensemble it ends in with the services
//   read in full (a cut scan signal reads as 0). Every count is the number
//   of records actually read in full, so no count ever promises a record
//   the image did not hold, and the totals count only the components of
//   counted services; a cut service's slot holds what was read of it.
// - Slots and services beyond the counts keep what they held: the caller
//   clears the database before loading.
uint32_t DecodeEnsembleFile(const uint8_t* image, size_t size, EnsembleFileFormat format,
                            EnsembleDatabase& database);

} // namespace dmb
