// The simulated engine's reading of a media file's headers (RIFF WAVE and
// AVI, MPEG audio with its tags, its own descriptors), on any file: the
// probe ends, reads nothing outside the file, and what it accepts has a
// duration that is not negative.
#include "media_probe.h"

#include "fuzz/check.h"
#include "fuzz/temp_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Through a file, as the engine opens it: the whole-file size decides
    // whether an ID3v1 tag at the end is read.
    const std::wstring path = fuzz::Temp().Write("media.bin", data, size);
    ciplsim::MediaInfo info;
    if (!ciplsim::ProbeMediaFile(path, &info))
        return 0;
    FUZZ_CHECK(info.durationMs >= 0);
    FUZZ_CHECK(info.hasAudio || info.hasVideo);
    return 0;
}
