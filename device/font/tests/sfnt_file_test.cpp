// The font renamer's sfnt reader and writer on small fonts made here: the
// tables come back as they went in, and the head table's checksum
// adjustment is written only where the table holds it; the line height
// scaled in the OS/2 and hhea tables.
#include "line_metrics.h"
#include "sfnt_file.h"

#include <gtest/gtest.h>

namespace {

SfntTable Table(const std::string& tag, std::vector<uint8_t> data) {
    SfntTable table;
    table.tag = tag;
    table.data = std::move(data);
    return table;
}

// The sum of a whole font file as big-endian 32-bit words.
uint32_t FileChecksum(const std::vector<uint8_t>& bytes) {
    uint32_t sum = 0;
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4)
        sum += GetU32(bytes, at);
    return sum;
}

SfntFile RoundTrip(const SfntFile& font, std::vector<uint8_t>& bytes) {
    bytes = WriteSfnt(font);
    SfntFile back;
    std::string error;
    EXPECT_TRUE(ReadSfnt(bytes, back, error)) << error;
    return back;
}

TEST(SfntFileTest, AWholeHeadTableGetsTheFileChecksumAdjustment) {
    SfntFile font;
    font.version = 0x00010000u;
    std::vector<uint8_t> head(54, 0x11);
    font.tables = {Table("name", {1, 2, 3}), Table("head", head)};

    std::vector<uint8_t> bytes;
    SfntFile back = RoundTrip(font, bytes);
    EXPECT_EQ(bytes.size() % 4, 0u);
    EXPECT_EQ(FileChecksum(bytes), 0xB1B0AFBAu);
    ASSERT_NE(back.Find("head"), nullptr);
    ASSERT_NE(back.Find("name"), nullptr);
    EXPECT_EQ(back.Find("name")->data, (std::vector<uint8_t>{1, 2, 3}));
    const std::vector<uint8_t>& written = back.Find("head")->data;
    ASSERT_EQ(written.size(), head.size());
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 8, head.begin()));
    EXPECT_TRUE(std::equal(written.begin() + 12, written.end(), head.begin() + 12));
}

// A head table shorter than the adjustment's 12 bytes is copied unchanged;
// the adjustment would land in the next table or past the end of the file.
TEST(SfntFileTest, AShortHeadTableIsCopiedAsItIs) {
    const struct {
        const char* name;
        std::vector<SfntTable> tables;
    } cases[] = {
        {"head before another table",
         {Table("head", {9, 8, 7, 6}), Table("hhea", {5, 5, 5, 5, 5, 5, 5, 5})}},
        {"head as the last table",
         {Table("cmap", {1, 2, 3, 4}), Table("head", {9, 8, 7, 6, 5, 4, 3, 2, 1})}},
        {"an empty head table", {Table("head", {}), Table("hhea", {5, 5, 5, 5})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SfntFile font;
        font.version = 0x00010000u;
        font.tables = c.tables;
        std::vector<uint8_t> bytes;
        SfntFile back = RoundTrip(font, bytes);
        size_t padded = 12 + 16 * c.tables.size();
        for (const SfntTable& t : c.tables) {
            padded += (t.data.size() + 3) & ~size_t{3};
            ASSERT_NE(back.Find(t.tag), nullptr) << t.tag;
            EXPECT_EQ(back.Find(t.tag)->data, t.data) << t.tag;
        }
        EXPECT_EQ(bytes.size(), padded);
    }
}

TEST(SfntFileTest, BrokenFilesAreRefusedWithAReason) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"shorter than the header", {0, 1, 0, 0, 0}},
        {"not TrueType", {'O', 'T', 'T', 'O', 0, 0, 0, 0, 0, 0, 0, 0}},
        {"directory past the end", {0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}},
        {"table past the end", {0,   1,   0, 0, 0, 1, 0, 0, 0, 0,  0, 0, 'h', 'e',
                                'a', 'd', 0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 0,   1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SfntFile font;
        std::string error;
        EXPECT_FALSE(ReadSfnt(c.bytes, font, error));
        EXPECT_FALSE(error.empty());
    }
}

// A font of just the two tables the line height lives in.
SfntFile LineFont(uint16_t winAscent, uint16_t winDescent, int16_t ascender, int16_t descender) {
    std::vector<uint8_t> os2(96, 0);
    std::vector<uint8_t> hhea(36, 0);
    auto put = [](std::vector<uint8_t>& b, size_t at, uint16_t v) {
        b[at] = static_cast<uint8_t>(v >> 8);
        b[at + 1] = static_cast<uint8_t>(v);
    };
    put(os2, 74, winAscent);
    put(os2, 76, winDescent);
    put(hhea, 4, static_cast<uint16_t>(ascender));
    put(hhea, 6, static_cast<uint16_t>(descender));
    SfntFile font;
    font.tables = {Table("OS/2", os2), Table("hhea", hhea)};
    return font;
}

TEST(LineMetricsTest, TheWindowsAndHheaLineMetricsAreScaled) {
    SfntFile font = LineFont(900, 300, 800, -200);
    std::string error;
    ASSERT_TRUE(ScaleLineHeight(font, 115, error)) << error;
    EXPECT_EQ(GetU16(font.Find("OS/2")->data, 74), 1035);
    EXPECT_EQ(GetU16(font.Find("OS/2")->data, 76), 345);
    EXPECT_EQ(static_cast<int16_t>(GetU16(font.Find("hhea")->data, 4)), 920);
    EXPECT_EQ(static_cast<int16_t>(GetU16(font.Find("hhea")->data, 6)), -230);
    // Nothing else of the tables changes.
    EXPECT_EQ(GetU16(font.Find("OS/2")->data, 72), 0);
    EXPECT_EQ(GetU16(font.Find("hhea")->data, 8), 0);
}

TEST(LineMetricsTest, WhatCannotBeScaledIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        SfntFile font;
        int percent;
    };
    SfntFile noHhea = LineFont(900, 300, 800, -200);
    noHhea.tables.pop_back();
    SfntFile shortOs2 = LineFont(900, 300, 800, -200);
    shortOs2.tables[0].data.resize(76);
    const Case cases[] = {
        {"below 100 percent", LineFont(900, 300, 800, -200), 99},
        {"above 200 percent", LineFont(900, 300, 800, -200), 201},
        {"no hhea table", noHhea, 115},
        {"an OS/2 table without the descent", shortOs2, 115},
        {"a Windows ascent that overflows", LineFont(60000, 300, 800, -200), 115},
        {"an ascender that overflows", LineFont(900, 300, 30000, -200), 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SfntFile font = c.font;
        std::string error;
        EXPECT_FALSE(ScaleLineHeight(font, c.percent, error));
        EXPECT_FALSE(error.empty());
        for (size_t i = 0; i < font.tables.size(); ++i)
            EXPECT_EQ(font.tables[i].data, c.font.tables[i].data) << font.tables[i].tag;
    }
}

} // namespace
