// The album-art finders on any bytes, read as an ID3 tag and as an ASF
// header: each ends, and the picture it finds lies inside the bytes it was
// given and begins with the JPEG start bytes.
#include "asf_picture.h"
#include "id3_picture.h"

#include "fuzz/check.h"

#include <algorithm>
#include <vector>

namespace {

// The picture's bytes occur in the input as they are (no resynchronised
// tag) or at least fit in it.
void CheckPicture(const std::vector<uint8_t>& picture, const uint8_t* data, size_t size,
                  bool exact) {
    if (picture.empty())
        return;
    FUZZ_CHECK(picture.size() <= size);
    FUZZ_CHECK(picture[0] == 0xFF && picture.size() >= 2 && picture[1] == 0xD8);
    if (exact)
        FUZZ_CHECK(std::search(data, data + size, picture.begin(), picture.end()) != data + size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Exactly the input's bytes, so a read past them is seen.
    const std::vector<uint8_t> bytes(data, data + size);
    const uint8_t* begin = bytes.empty() ? nullptr : bytes.data();

    music::Id3TagSize(begin, size);
    const bool unsynchronised = size > 5 && (bytes[5] & 0x80) != 0;
    CheckPicture(music::FindId3Picture(begin, size), begin, size, !unsynchronised);

    music::AsfHeaderSize(begin, size);
    CheckPicture(music::FindAsfPicture(begin, size), begin, size, true);
    return 0;
}
