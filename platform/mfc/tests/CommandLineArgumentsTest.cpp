// The programs' own split of their command line, case by case, against
// what the case must give and against the shell library's split of the
// same text, which is what the programs used before.
#include "mfc/CommandLineArguments.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::wstring>;

// The shell library reads its first token as a program name, by rules of
// its own; the arguments follow a stand-in name.
Arguments ShellSplit(const std::wstring& arguments) {
    const std::wstring line = L"x " + arguments;
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(line.c_str(), &count);
    Arguments result;
    if (args == nullptr)
        return result;
    for (int i = 1; i < count; ++i)
        result.push_back(args[i]);
    LocalFree(args);
    return result;
}

struct Case {
    const char* name;
    const wchar_t* line;
    Arguments expected;
};

const Case kCases[] = {
    {"empty", L"", {}},
    {"only separators", L"  \t  ", {}},
    {"one argument", L"1", {L"1"}},
    {"separators around", L"  K \t", {L"K"}},
    {"space and tab separate", L"a b\tc", {L"a", L"b", L"c"}},
    {"quoted words", L"\"two words\" 3", {L"two words", L"3"}},
    {"empty quoted argument", L"a \"\" b", {L"a", L"", L"b"}},
    {"quotes inside a word", L"ab\"c d\"e", {L"abc de"}},
    {"unterminated quote", L"\"abc def", {L"abc def"}},
    {"path backslashes stay",
     L"\\SDMMC DISK\\Trip\\trip.cfg",
     {L"\\SDMMC", L"DISK\\Trip\\trip.cfg"}},
    {"quoted path with a final backslash", L"\"C:\\dir\\\\\" next", {L"C:\\dir\\", L"next"}},
    {"even backslashes before a quote", L"a\\\\\\\\\"b c\"", {L"a\\\\b c"}},
    {"odd backslashes before a quote", L"a\\\\\\\"b", {L"a\\\"b"}},
    {"one backslash before a quote", L"\\\"", {L"\""}},
    {"backslashes at the end", L"a\\\\", {L"a\\\\"}},
    {"doubled quote ends the quoted part", L"\"a\"\"b c\"", {L"a\"b", L"c"}},
    {"three quotes", L"\"\"\"", {L"\""}},
    {"four quotes open a part again", L"\"\"\"\" x", {L"\" x"}},
    {"flags stay whole", L"-nologo /x 0", {L"-nologo", L"/x", L"0"}},
    {"Korean text",
     L"\uD55C\uAE00 \"\uC74C\uC545 \uD30C\uC77C\"",
     {L"\uD55C\uAE00", L"\uC74C\uC545 \uD30C\uC77C"}},
};

TEST(CommandLineArgumentsTest, SplitsEachCaseAsTheShellDoes) {
    for (const Case& c : kCases) {
        EXPECT_EQ(afx::SplitCommandLineArguments(c.line), c.expected) << c.name;
        EXPECT_EQ(afx::SplitCommandLineArguments(c.line), ShellSplit(c.line)) << c.name;
    }
}

TEST(CommandLineArgumentsTest, NullTextHasNoArguments) {
    EXPECT_TRUE(afx::SplitCommandLineArguments(nullptr).empty());
}

} // namespace
