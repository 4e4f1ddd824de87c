// The unit is Korean: every program runs with ANSI code page 949, so the
// 8-bit texts of the receiver, the subtitles and the trip link read as
// Hangul. Checked here, in a program started as the unit's programs are,
// and in a child it starts, as the controller starts the GUI programs.
#include "code_page_sample.h"
#include "testing/files.h"
#include "testing/process.h"

#include <gtest/gtest.h>

#include <string>

TEST(CodePageTest, AnsiAndOemCodePagesAre949AndReadHangul) {
    EXPECT_EQ(GetACP(), 949u);
    EXPECT_EQ(GetOEMCP(), 949u);
    EXPECT_TRUE(AnsiSampleIsHangul());

    char narrow[8] = {};
    ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, kHangulWide, -1, narrow, sizeof(narrow), nullptr,
                                  nullptr),
              5);
    EXPECT_STREQ(narrow, kHangulCp949);
}

TEST(CodePageTest, ChildProcessInheritsCodePage949) {
    const std::wstring child = test_support::ProgramFolder() + L"\\code_page_child.exe";
    test_support::StartedProcess process(child.c_str(), L"");
    ASSERT_TRUE(process.Started());
    ASSERT_TRUE(process.WaitForExit(30000));
    EXPECT_EQ(process.ExitCode(), 949u);
}
