// The ID3 tags of MPEG audio files (version 2.2 to 2.4 at the start,
// version 1 at the end), on any bytes: the reader ends, stays inside the
// tag, and the pictures it finds fit inside it.
#include "id3_tag.h"

#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    ciplsim::TagInfo tag;
    if (ciplsim::ReadId3v2(bytes, &tag)) {
        FUZZ_CHECK(tag.present);
        size_t pictureBytes = 0;
        for (const ciplsim::EmbeddedPicture& picture : tag.pictures)
            pictureBytes += picture.data.size();
        FUZZ_CHECK(pictureBytes <= size);
        FUZZ_CHECK(pictureBytes <= ciplsim::Id3v2TagSize(bytes));
    }
    ciplsim::TagInfo v1;
    FUZZ_CHECK(ciplsim::ReadId3v1(bytes, &v1) == ciplsim::HasId3v1(bytes));
    return 0;
}
