// The OS wrappers: open modes, seek origins in their own order, a write
// that reaches the file before the close, null pointers, and the ANSI text
// conversion in the unit's code page.
#include "dmb/os_wrappers.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

class OsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = "\\TEMP\\os_wrappers_" + std::to_string(GetCurrentProcessId()) + "_" +
                 info->name() + ".bin";
        DeleteFileA(m_path.c_str());
    }
    void TearDown() override { DeleteFileA(m_path.c_str()); }

    void WriteText(const char* text) {
        FILE* file = std::fopen(m_path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs(text, file);
        std::fclose(file);
    }
    std::string ReadText() {
        std::string text;
        FILE* file = std::fopen(m_path.c_str(), "rb");
        if (file == nullptr)
            return "<missing>";
        int c;
        while ((c = std::fgetc(file)) != EOF)
            text.push_back(static_cast<char>(c));
        std::fclose(file);
        return text;
    }
    bool Exists() { return GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    std::string m_path;
};

// Each mode flag on a file holding "old": whether it opens, what reading
// gives, what writing "new" reports and what the file holds after closing.
TEST_F(OsFileTest, ModeFlags) {
    struct Case {
        int32_t mode;
        bool opens;
        const char* read; // the first bytes read after opening; null: not readable
        uint32_t written;
        const char* after; // the file after writing "new"
    };
    const Case cases[] = {
        {dmb::kOsFileRead, true, "old", 0, "old"},
        {dmb::kOsFileReadWrite, true, "old", 3, "oldnew"},
        {dmb::kOsFileCreate, true, nullptr, 3, "new"},
        {dmb::kOsFileAppend, true, "old", 3, "oldnew"},
        {0, false, nullptr, 0, "old"},
        {3, false, nullptr, 0, "old"},
        {16, false, nullptr, 0, "old"},
    };
    for (const Case& test : cases) {
        WriteText("old");
        FILE* file = dmb::OsFileOpen(m_path.c_str(), test.mode);
        ASSERT_EQ(file != nullptr, test.opens) << "mode " << test.mode;
        if (file != nullptr) {
            if (test.read != nullptr) {
                char buffer[8] = {};
                dmb::OsFileRead(file, buffer, sizeof(buffer) - 1);
                EXPECT_STREQ(buffer, test.read) << "mode " << test.mode;
            }
            // A stream switches from reading to writing only after a seek.
            dmb::OsFileSeek(file, 0, dmb::kOsSeekEnd);
            EXPECT_EQ(dmb::OsFileWrite(file, "new", 3), test.written) << "mode " << test.mode;
            const int32_t closed = dmb::OsFileClose(file);
            if (test.written != 0) {
                EXPECT_EQ(closed, 1) << "mode " << test.mode;
            }
        }
        EXPECT_EQ(ReadText(), test.after) << "mode " << test.mode;
    }
}

TEST_F(OsFileTest, CreateMakesAMissingFileAndReadDoesNot) {
    EXPECT_EQ(dmb::OsFileOpen(m_path.c_str(), dmb::kOsFileRead), nullptr);
    EXPECT_EQ(dmb::OsFileOpen(m_path.c_str(), dmb::kOsFileReadWrite), nullptr);
    EXPECT_FALSE(Exists());
    FILE* file = dmb::OsFileOpen(m_path.c_str(), dmb::kOsFileCreate);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(dmb::OsFileClose(file), 1);
    EXPECT_TRUE(Exists());
    EXPECT_EQ(dmb::OsFileOpen(nullptr, dmb::kOsFileRead), nullptr);
}

TEST_F(OsFileTest, SeekOrigins) {
    struct Case {
        const char* name;
        int32_t offset;
        int32_t origin;
        int32_t result;
        long position; // from position 4 of a 10-byte file
    };
    const Case cases[] = {
        {"start", 2, dmb::kOsSeekStart, 0, 2},     {"end", -3, dmb::kOsSeekEnd, 0, 7},
        {"current", 1, dmb::kOsSeekCurrent, 0, 5}, {"unknown code 3", 1, 3, -1, 4},
        {"unknown code -1", 1, -1, -1, 4},
    };
    WriteText("0123456789");
    FILE* file = dmb::OsFileOpen(m_path.c_str(), dmb::kOsFileRead);
    ASSERT_NE(file, nullptr);
    for (const Case& test : cases) {
        ASSERT_EQ(dmb::OsFileSeek(file, 4, dmb::kOsSeekStart), 0);
        EXPECT_EQ(dmb::OsFileSeek(file, test.offset, test.origin), test.result) << test.name;
        EXPECT_EQ(std::ftell(file), test.position) << test.name;
    }
    EXPECT_EQ(dmb::OsFileSeek(nullptr, 0, dmb::kOsSeekStart), -1);
    dmb::OsFileClose(file);
}

TEST_F(OsFileTest, WriteReachesTheFileBeforeTheClose) {
    FILE* file = dmb::OsFileOpen(m_path.c_str(), dmb::kOsFileCreate);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(dmb::OsFileWrite(file, "TM02", 4), 4u);
    EXPECT_EQ(ReadText(), "TM02") << "seen through another stream while still open";
    EXPECT_EQ(dmb::OsFileClose(file), 1);
}

TEST_F(OsFileTest, NullStreamsAndBuffersDoNothing) {
    char buffer[4];
    EXPECT_EQ(dmb::OsFileRead(nullptr, buffer, 4), 0u);
    EXPECT_EQ(dmb::OsFileWrite(nullptr, buffer, 4), 0u);
    EXPECT_EQ(dmb::OsFileClose(nullptr), 0);
    FILE* file = dmb::OsFileOpen(m_path.c_str(), dmb::kOsFileCreate);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(dmb::OsFileWrite(file, nullptr, 4), 0u);
    EXPECT_EQ(dmb::OsFileRead(file, nullptr, 4), 0u);
    dmb::OsFileClose(file);
}

TEST(OsMemory, ZeroSizeAndNullPointers) {
    EXPECT_EQ(dmb::OsMalloc(0), nullptr);
    dmb::OsFree(nullptr);
    dmb::OsMemset(nullptr, 0, 16);
    dmb::OsMemcpy(nullptr, "abc", 3);

    auto* bytes = static_cast<char*>(dmb::OsMalloc(4));
    ASSERT_NE(bytes, nullptr);
    dmb::OsMemset(bytes, 'x', 4);
    dmb::OsMemcpy(bytes, nullptr, 4);
    EXPECT_EQ(std::memcmp(bytes, "xxxx", 4), 0) << "a null source copies nothing";
    dmb::OsMemcpy(bytes, "abcd", 4);
    EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
    dmb::OsFree(bytes);
}

TEST(AnsiToWide, ConvertsInTheAnsiCodePage) {
    struct Case {
        const char* name;
        const char* text;
        const wchar_t* wide; // null: no text comes back
    };
    const Case cases[] = {
        {"null", nullptr, nullptr},
        {"empty", "", L""},
        {"ascii", "KBS 1TV", L"KBS 1TV"},
    };
    for (const Case& test : cases) {
        wchar_t* wide = dmb::AnsiToWide(test.text);
        if (test.wide == nullptr) {
            EXPECT_EQ(wide, nullptr) << test.name;
            continue;
        }
        ASSERT_NE(wide, nullptr) << test.name;
        EXPECT_STREQ(wide, test.wide) << test.name;
        dmb::OsFree(wide);
    }
}

TEST(AnsiToWide, KoreanLabelsInCodePage949) {
    if (GetACP() != 949)
        GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", not the unit's 949";
    wchar_t* wide = dmb::AnsiToWide("\xC7\xD1\xB1\xB9 DMB");
    ASSERT_NE(wide, nullptr);
    EXPECT_STREQ(wide, L"\uD55C\uAD6D DMB");
    dmb::OsFree(wide);
}

} // namespace
