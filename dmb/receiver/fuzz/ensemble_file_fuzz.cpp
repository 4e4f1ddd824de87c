// The ensemble database file (TMDB.dat and the traffic shell's TPEG.dat),
// on any bytes: no count promises more than was read or more than the
// database holds, the totals count what was loaded, and a decoded
// database re-encodes to bytes that decode to the same database.
#include "dmb/ensemble_file_codec.h"

#include "ensemble_file_records.h"

#include "fuzz/check.h"

#include <algorithm>

using namespace dmb;

namespace {

void CheckCounts(const EnsembleDatabase& database) {
    FUZZ_CHECK(database.ensemble_count <= kMaxEnsembles);
    // A stored type 7 counts as "other"; a type above 7 also loads as 7 but
    // is not counted, so a loaded 7 may or may not be in the total.
    uint32_t video = 0, audio = 0, other = 0, loadedOther = 0;
    for (uint32_t e = 0; e < database.ensemble_count; ++e) {
        const EnsembleDesc& ensemble = database.ensembles[e];
        FUZZ_CHECK(ensemble.svr_count <= kMaxServices);
        for (uint32_t s = 0; s < ensemble.svr_count; ++s) {
            const ServiceDesc& service = ensemble.svr_desc[s];
            FUZZ_CHECK(service.comp_count <= kMaxComponents);
            for (uint32_t c = 0; c < service.comp_count; ++c) {
                const int32_t type = service.comp_desc[c].type;
                FUZZ_CHECK(type >= 0 && type <= kComponentLoadedOther);
                if (type == kComponentVideo)
                    ++video;
                else if (type == kComponentAudio)
                    ++audio;
                else if (type != kComponentLoadedOther)
                    ++other;
                else
                    ++loadedOther;
            }
        }
    }
    FUZZ_CHECK(database.video_total == std::min<uint32_t>(video, 255));
    FUZZ_CHECK(database.audio_total == std::min<uint32_t>(audio, 255));
    FUZZ_CHECK(database.other_total >= std::min<uint32_t>(other, 255));
    FUZZ_CHECK(database.other_total <= std::min<uint32_t>(other + loadedOther, 255));
}

// Half a megabyte each: kept for the whole run, cleared for every input.
EnsembleDatabase* NewDatabase() {
    static EnsembleDatabase databases[2];
    static int next = 0;
    EnsembleDatabase* database = &databases[next];
    next ^= 1;
    database->Clear();
    return database;
}

void CheckFormat(const uint8_t* data, size_t size, EnsembleFileFormat format) {
    EnsembleDatabase* database = NewDatabase();
    const uint32_t loaded = DecodeEnsembleFile(data, size, format, *database);
    FUZZ_CHECK(loaded == database->ensemble_count);
    CheckCounts(*database);

    const std::vector<uint8_t> image = EncodeEnsembleFile(*database, format);
    FUZZ_CHECK(image.size() <= MaxEnsembleFileBytes(format));
    // What was read in full is what a save writes back, and a scan signal
    // the image cut off, which a save writes as 0.
    const size_t cutSignal =
        format == EnsembleFileFormat::kWithScanSignal ? sizeof(SignalTrailer) : 0;
    FUZZ_CHECK(loaded == 0 || image.size() <= size + cutSignal);
    EnsembleDatabase* again = NewDatabase();
    FUZZ_CHECK(DecodeEnsembleFile(image.data(), image.size(), format, *again) == loaded);
    FUZZ_CHECK(EncodeEnsembleFile(*again, format) == image);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckFormat(data, size, EnsembleFileFormat::kPlain);
    CheckFormat(data, size, EnsembleFileFormat::kWithScanSignal);
    return 0;
}
