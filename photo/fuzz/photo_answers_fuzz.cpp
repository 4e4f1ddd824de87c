// The photo viewer's readers of the controller's records, on any block: an
// answer's surface token is bytes 4 to 7 of a block that holds the whole
// record (250 bytes for a thumbnail, 2500 for a picture), else 0; a
// settings record is taken only whole, with its slide time one of the
// three steps and its rotation within 0..3, and every other byte as it
// came. The block is handed at an odd address, as a sender's may be.
#include "photo_answers.h"

#include "common/payload_reader.h"
#include "common/payloads.h"

#include "fuzz/check.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

void Quiet(const char*) {}

uint32_t TokenAt4(const uint8_t* block) {
    uint32_t token = 0;
    std::memcpy(&token, block + 4, sizeof token);
    return token;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ipc::SetPayloadLogSink(Quiet);
    std::vector<uint8_t> copy(size + 1);
    uint8_t* block = copy.data() + 1;
    if (size != 0)
        std::memcpy(block, data, size);
    const uint32_t cbData = static_cast<uint32_t>(size);

    const uint32_t thumbnail = photo::ThumbnailAnswerToken(block, cbData);
    FUZZ_CHECK(thumbnail == (cbData >= sizeof(ipc::ThumbnailAnswer) ? TokenAt4(block) : 0));
    const uint32_t picture = photo::PictureAnswerToken(block, cbData);
    FUZZ_CHECK(picture == (cbData >= sizeof(ipc::PictureAnswer) ? TokenAt4(block) : 0));

    ipc::SettingsRecord record;
    const ipc::SettingsRecord before = record;
    const bool taken = photo::ReadPhotoSettings(36, block, cbData, record);
    FUZZ_CHECK(taken == (cbData >= sizeof(ipc::SettingsRecord)));
    if (!taken) {
        FUZZ_CHECK(std::memcmp(&record, &before, sizeof record) == 0);
        return 0;
    }
    FUZZ_CHECK(record.nSlideTime == 5000 || record.nSlideTime == 10000 ||
               record.nSlideTime == 15000);
    FUZZ_CHECK(record.nPhotoRotation >= 0 && record.nPhotoRotation <= 3);
    ipc::SettingsRecord sent;
    std::memcpy(&sent, block, sizeof sent);
    sent.nSlideTime = record.nSlideTime;
    sent.nPhotoRotation = record.nPhotoRotation;
    FUZZ_CHECK(std::memcmp(&sent, &record, sizeof record) == 0);
    return 0;
}
