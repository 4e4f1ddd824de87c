#include <ce/assert.h>
#include <ce/debug.h>

#include "testing/files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string FileText(const std::wstring& path) {
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

class DebugLog : public ::testing::Test {
  protected:
    void SetUp() override { SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", m_log.c_str()); }
    void TearDown() override { SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr); }

    test_support::TempFolder m_folder{L"ce_debug"};
    std::wstring m_log = m_folder.File(L"debug.log");
};

TEST_F(DebugLog, FormatsWideStringsTheCeWayAndAppendsUtf8) {
    NKDbgPrintfW(L"%s=%d %hs %ls\r\n", L"\uAC00\uB098", 42, "narrow", L"wide");
    NKDbgPrintfW(L"\n\n%s", L"second");
    EXPECT_EQ(FileText(m_log), "\xEA\xB0\x80\xEB\x82\x98=42 narrow wide\r\n\n\nsecond");
}

TEST_F(DebugLog, KeepsLongLinesWhole) {
    const std::wstring longText(5000, L'x');
    NKDbgPrintfW(L"[%s]", longText.c_str());
    EXPECT_EQ(FileText(m_log), "[" + std::string(5000, 'x') + "]");
}

TEST_F(DebugLog, WritesNothingOnceTheVariableIsGone) {
    NKDbgPrintfW(L"kept\n");
    SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
    NKDbgPrintfW(L"dropped\n");
    EXPECT_EQ(FileText(m_log), "kept\n");
}

TEST_F(DebugLog, ABrokenAssertionLogsItsFileAndLineAndGoesOn) {
    const int table[] = {1, 2};
    const int index = 2;
    bool leftEarly = true;
    if (HU_ASSERT(index < 2))
        leftEarly = false;
    const int line = __LINE__ - 2;
    EXPECT_TRUE(leftEarly);
    EXPECT_TRUE(HU_ASSERT(table[1] == 2));
    EXPECT_EQ(FileText(m_log), "ASSERT failed: index < 2 at " + std::string(__FILE__) + "(" +
                                   std::to_string(line) + ")\r\n")
        << "a holding assertion logs nothing";
}

} // namespace
