// The movie program's records on any block: the first byte picks the
// record (0 the subtitle, 1 the position, 2 the settings record), the rest
// is the block, handed at an odd address and ending where the input does.
// The subtitle is taken from at most min(cbData / 2, 511) units and its
// display text is never longer; a fixed record is taken only whole.
#include "subtitle_text.h"

#include "common/payload_reader.h"

#include "fuzz/check.h"

#include <cstring>
#include <vector>

namespace {

void Quiet(const char*) {}

template <typename T> void CheckFixed(const uint8_t* block, uint32_t cbData) {
    T record{};
    const bool taken = ipc::ReadFixed(0, block, cbData, record);
    FUZZ_CHECK(taken == (cbData >= sizeof(T)));
    if (taken)
        FUZZ_CHECK(std::memcmp(&record, block, sizeof(T)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ipc::SetPayloadLogSink(Quiet);
    if (size == 0)
        return 0;
    const uint8_t kind = data[0] % 3;
    std::vector<uint8_t> copy(size);
    uint8_t* block = copy.data() + 1;
    if (size > 1)
        std::memcpy(block, data + 1, size - 1);
    const uint32_t cbData = static_cast<uint32_t>(size - 1);

    switch (kind) {
    case 0: {
        const std::wstring text = movie::SubtitleOfPayload(block, cbData);
        FUZZ_CHECK(text.size() <= cbData / 2 && text.size() <= ipc::SubtitlePayload::kMaxChars);
        FUZZ_CHECK(text.find(L'\0') == std::wstring::npos);
        const std::wstring shown = movie::SubtitleForDisplay(text);
        FUZZ_CHECK(shown.size() <= text.size());
        break;
    }
    case 1:
        CheckFixed<ipc::PositionPayload>(block, cbData);
        break;
    default:
        CheckFixed<ipc::SettingsRecord>(block, cbData);
        break;
    }
    return 0;
}
