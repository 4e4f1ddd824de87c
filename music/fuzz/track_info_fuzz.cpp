// The track information of code 160 on any block: the text is taken from
// at most min(cbData / 2, 520) units and never beyond the block, and the
// title and artist cut from it are parts of it or their fallbacks.
#include "track_info.h"

#include "fuzz/check.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The block at an odd address, ending where the input does.
    std::vector<uint8_t> copy(size + 1);
    uint8_t* block = copy.data() + 1;
    if (size != 0)
        std::memcpy(block, data, size);
    const uint32_t cbData = static_cast<uint32_t>(size);

    const std::wstring text = music::TrackInfoTextOf(block, cbData);
    FUZZ_CHECK(text.size() <= cbData / 2 && text.size() <= 520);
    FUZZ_CHECK(text.find(L'\0') == std::wstring::npos);

    const music::TrackInfo info = music::ParseTrackInfo(text, L"file.mp3");
    FUZZ_CHECK(info.artist == L"Unknown" || text.find(info.artist) != std::wstring::npos);
    FUZZ_CHECK(info.title == L"file.mp3" || text.find(info.title) != std::wstring::npos);
    return 0;
}
