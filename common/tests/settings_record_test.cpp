// The default settings record is the image the controller starts from and
// the media programs use before their first record arrives.
#include "common/settings_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

void PutInt32(unsigned char* image, size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i)
        image[offset + i] = static_cast<unsigned char>(static_cast<uint32_t>(value) >> (8 * i));
}

TEST(SettingsRecordTest, DefaultIsTheDocumentedImage) {
    // All zero except nDmbFullToggle -1, nSlideTime 5000, bPhotoFileName 1
    // and the fourteen words from 140 to 192, which are 1.
    unsigned char expected[204] = {};
    PutInt32(expected, 64, -1);
    PutInt32(expected, 68, 5000);
    expected[76] = 1;
    for (size_t offset = 140; offset <= 192; offset += 4)
        PutInt32(expected, offset, 1);

    const ipc::SettingsRecord record;
    const auto* actual = reinterpret_cast<const unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(expected); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "byte " << i;
    EXPECT_EQ(record.nDmbLayout, ipc::kDmbLayoutFull);
}

} // namespace
