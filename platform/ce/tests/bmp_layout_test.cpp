#include "bmp_layout.h"

#include "bmp_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using ce::detail::ParseBmp;

uint32_t Stripes(int x, int y) {
    return (x + y) % 2 ? 0xFF00FF : 0x123456;
}

TEST(BmpLayout, Reads24BitFile) {
    const std::vector<uint8_t> file = ce_test::MakeBmp24(5, 3, Stripes);
    const auto layout = ParseBmp(file.data(), file.size());
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->pixelOffset, 54u);
    EXPECT_EQ(layout->pixelBytes, 16u * 3); // rows padded to 4 bytes
    EXPECT_EQ(layout->bitmapInfo.size(), 40u);
}

TEST(BmpLayout, CarriesTheColourTableOfPalettedFiles) {
    const std::vector<uint8_t> file = ce_test::MakeBmp8(3, 2, 16, 7);
    const auto layout = ParseBmp(file.data(), file.size());
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(layout->bitmapInfo.size(), 40u + 16 * 4);
    EXPECT_EQ(layout->bitmapInfo[40 + 7 * 4], 7);
}

TEST(BmpLayout, RefusesEveryTruncation) {
    const std::vector<uint8_t> file = ce_test::MakeBmp24(7, 4, Stripes);
    ASSERT_TRUE(ParseBmp(file.data(), file.size()).has_value());
    for (size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(ParseBmp(file.data(), size).has_value()) << "cut at " << size;
}

TEST(BmpLayout, RefusesCorruptHeaders) {
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> corrupt;
    };
    const Case cases[] = {
        {"magic", [](auto& f) { f[0] = 'X'; }},
        {"header size 12", [](auto& f) { ce_test::PutU32(f, 14, 12); }},
        {"header beyond file", [](auto& f) { ce_test::PutU32(f, 14, 0x7FFFFFF0); }},
        {"width 0", [](auto& f) { ce_test::PutU32(f, 18, 0); }},
        {"negative width", [](auto& f) { ce_test::PutU32(f, 18, static_cast<uint32_t>(-5)); }},
        {"height 0", [](auto& f) { ce_test::PutU32(f, 22, 0); }},
        {"huge height", [](auto& f) { ce_test::PutU32(f, 22, 0x80000000u); }},
        {"planes 2", [](auto& f) { ce_test::PutU16(f, 26, 2); }},
        {"bits 7", [](auto& f) { ce_test::PutU16(f, 28, 7); }},
        {"RLE8", [](auto& f) { ce_test::PutU32(f, 30, BI_RLE8); }},
        {"bit fields on 24 bits", [](auto& f) { ce_test::PutU32(f, 30, BI_BITFIELDS); }},
        {"pixels past the end", [](auto& f) { ce_test::PutU32(f, 10, 60); }},
        {"pixels inside headers", [](auto& f) { ce_test::PutU32(f, 10, 20); }},
        {"pixel offset wraps", [](auto& f) { ce_test::PutU32(f, 10, 0xFFFFFFF0u); }},
        {"taller than the data", [](auto& f) { ce_test::PutU32(f, 22, 5); }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = ce_test::MakeBmp24(7, 4, Stripes);
        c.corrupt(file);
        EXPECT_FALSE(ParseBmp(file.data(), file.size()).has_value()) << c.what;
    }
}

TEST(BmpLayout, RefusesColourTablesThatDoNotFit) {
    std::vector<uint8_t> tooMany = ce_test::MakeBmp8(3, 2, 16, 0);
    ce_test::PutU32(tooMany, 46, 257);
    EXPECT_FALSE(ParseBmp(tooMany.data(), tooMany.size()).has_value()) << "257 colours";

    // A full 256-entry table is implied by 0 but the file only has 16.
    std::vector<uint8_t> implied = ce_test::MakeBmp8(3, 2, 16, 0);
    ce_test::PutU32(implied, 46, 0);
    ce_test::PutU32(implied, 10, 14 + 40 + 256 * 4);
    EXPECT_FALSE(ParseBmp(implied.data(), implied.size()).has_value()) << "implied table";
}

TEST(BmpLayout, TakesTopDownRowsAndVersion5Masks) {
    std::vector<uint8_t> topDown = ce_test::MakeBmp24(4, 2, Stripes);
    ce_test::PutU32(topDown, 22, static_cast<uint32_t>(-2));
    EXPECT_TRUE(ParseBmp(topDown.data(), topDown.size()).has_value()) << "top-down";

    // 32-bit bit fields in a 124-byte header: the masks are in the header.
    const uint32_t pixelOffset = 14 + 124;
    std::vector<uint8_t> v5(pixelOffset + 2 * 2 * 4, 0);
    v5[0] = 'B';
    v5[1] = 'M';
    ce_test::PutU32(v5, 10, pixelOffset);
    ce_test::PutU32(v5, 14, 124);
    ce_test::PutU32(v5, 18, 2);
    ce_test::PutU32(v5, 22, 2);
    ce_test::PutU16(v5, 26, 1);
    ce_test::PutU16(v5, 28, 32);
    ce_test::PutU32(v5, 30, BI_BITFIELDS);
    ce_test::PutU32(v5, 54, 0x00FF0000);
    ce_test::PutU32(v5, 58, 0x0000FF00);
    ce_test::PutU32(v5, 62, 0x000000FF);
    const auto layout = ParseBmp(v5.data(), v5.size());
    ASSERT_TRUE(layout.has_value()) << "version 5";
    ASSERT_EQ(layout->bitmapInfo.size(), 40u + 12);
    EXPECT_EQ(layout->bitmapInfo[40 + 2], 0xFF); // red mask 0x00FF0000
    EXPECT_EQ(layout->pixelBytes, 16u);
}

} // namespace
