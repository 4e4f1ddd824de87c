// The click player's check of a wave file's first bytes, on any bytes: an
// accepted header points at samples behind a data chunk header that lies
// within the bytes read.
#include "sound/wave_header.h"

#include "fuzz/check.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WaveHeader header;
    if (ParseWaveHeader(data, size, header) != WaveHeaderResult::Ok)
        return 0;
    const size_t looked = std::min(size, kWaveHeaderReadSize);
    FUZZ_CHECK(header.dataOffset >= 28 && header.dataOffset <= looked);
    FUZZ_CHECK(header.dataSize != 0);
    FUZZ_CHECK(std::equal(data + header.dataOffset - 8, data + header.dataOffset - 4, "data"));
    return 0;
}
