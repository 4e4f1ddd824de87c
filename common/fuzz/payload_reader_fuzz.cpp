// The WM_COPYDATA payload readers every program uses, on any block: a path
// is taken from exactly cbData bytes, a fixed record only when cbData
// holds all of it, and the texts stay within their records. The block is
// handed at an odd address, as a sender's may be.
#include "common/payload_reader.h"

#include "fuzz/check.h"

#include <cstring>
#include <vector>

namespace {

void Quiet(const char*) {}

template <typename T> void CheckFixed(const uint8_t* block, uint32_t size) {
    T record;
    std::memset(&record, 0xA5, sizeof(record));
    const T before = record;
    const bool taken = ipc::ReadFixed(1, block, size, record);
    FUZZ_CHECK(taken == (size >= sizeof(T)));
    FUZZ_CHECK(std::memcmp(&record, taken ? static_cast<const void*>(block) : &before, sizeof(T)) ==
               0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ipc::SetPayloadLogSink(Quiet);
    // The block ends exactly where the input does, so a read past cbData is seen.
    std::vector<uint8_t> copy(size + 1);
    uint8_t* block = copy.data() + 1;
    if (size != 0)
        std::memcpy(block, data, size);
    const uint32_t cbData = static_cast<uint32_t>(size);

    std::wstring path = L"left over";
    const bool decoded = ipc::DecodePath(block, cbData, path);
    FUZZ_CHECK(decoded);
    if (decoded) {
        FUZZ_CHECK(path.size() <= cbData / 2);
        FUZZ_CHECK(path.find(L'\0') == std::wstring::npos);
        for (size_t i = 0; i < path.size(); ++i) {
            const uint16_t unit = static_cast<uint16_t>(block[2 * i] | block[2 * i + 1] << 8);
            FUZZ_CHECK(static_cast<uint16_t>(path[i]) == unit);
        }
        FUZZ_CHECK(path.size() == cbData / 2 ||
                   (block[2 * path.size()] == 0 && block[2 * path.size() + 1] == 0));
    } else {
        FUZZ_CHECK(path.empty());
    }

    CheckFixed<ipc::Int32Payload>(block, cbData);
    CheckFixed<ipc::FlagPayload>(block, cbData);
    CheckFixed<ipc::RectPayload>(block, cbData);
    CheckFixed<ipc::PositionPayload>(block, cbData);
    CheckFixed<ipc::SettingsRecord>(block, cbData);
    CheckFixed<ipc::ThumbnailAnswer>(block, cbData);
    CheckFixed<ipc::PictureAnswer>(block, cbData);
    CheckFixed<ipc::TrackInfoPayload>(block, cbData);
    CheckFixed<ipc::SubtitlePayload>(block, cbData);

    ipc::TrackInfoPayload track;
    if (ipc::ReadFixed(1, block, cbData, track)) {
        const std::wstring text = ipc::TrackInfoText(track);
        FUZZ_CHECK(text.size() <= ipc::TrackInfoPayload::kUnits);
        FUZZ_CHECK(ipc::TrackInfoText(ipc::MakeTrackInfo(text)) == text);
    }
    ipc::SubtitlePayload subtitle;
    if (ipc::ReadFixed(1, block, cbData, subtitle)) {
        const std::wstring text = ipc::SubtitleText(subtitle);
        FUZZ_CHECK(text.size() <= ipc::SubtitlePayload::kMaxChars);
        const ipc::SubtitlePayload again = ipc::MakeSubtitle(text);
        FUZZ_CHECK(ipc::SubtitleText(again) == text);
        FUZZ_CHECK(again.text[ipc::SubtitlePayload::kMaxChars] == 0);
    }
    return 0;
}
