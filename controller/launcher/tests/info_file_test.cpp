#include "launcher/info_file.h"

#include <gtest/gtest.h>

#include <string>

namespace launcher {
namespace {

struct VersionCase {
    const char* text;
    int32_t expected; // -1: no version
};

TEST(InfoFile, VersionFromFirstLine) {
    const VersionCase cases[] = {
        {"2.1.0.7", 2107},
        {"2.1.0.7\r\nline 2\r\n", 2107},
        {"2.1.0.7\n", 2107},
        {"10.0.0.0", 10000},
        // Each separator is any one character.
        {"2-1-0-7", 2107},
        // Parts are weighted, not compared one by one: 2.10.0.0 equals 3.0.0.0.
        {"2.10.0.0", 3000},
        {" 2.1.0.7", 2107},
        {"2.1.0", -1},
        {"2.1.0.", -1},
        {"", -1},
        {"\r\n2.1.0.7", -1},
        {"a.b.c.d", -1},
        {"2..1.0.7", -1},
        {"99999999999.0.0.0", -1},
        {"2147484.0.0.0", -1},
    };
    for (const VersionCase& c : cases) {
        const auto version = InfoFile(c.text).Version();
        if (c.expected < 0) {
            EXPECT_FALSE(version.has_value()) << "\"" << c.text << "\"";
        } else {
            ASSERT_TRUE(version.has_value()) << "\"" << c.text << "\"";
            EXPECT_EQ(version->Number(), c.expected) << "\"" << c.text << "\"";
        }
    }
}

TEST(InfoFile, UpgradeFolderIsTheWordOfLineFour) {
    const std::string longWord(InfoFile::kMaxFolderName + 1, 'x');
    const std::string longestWord(InfoFile::kMaxFolderName, 'y');
    const struct {
        std::string text;
        const char* expected; // nullptr: no name
    } cases[] = {
        {"2.1.0.7\r\na\r\nb\r\nUpgrade_v2\r\n20\r\n", "Upgrade_v2"},
        {"1\n2\n3\n  Folder  trailing words\n", "Folder"},
        {"1\n2\n3\nLast", "Last"},
        // An empty line 4 names nothing; line 5 is not taken instead.
        {"1\n2\n3\n\n20\n", nullptr},
        {"1\n2\n3\n", nullptr},
        {"1\n2\n", nullptr},
        {"1\n2\n3\n" + longWord + "\n", nullptr},
        {"1\n2\n3\n" + longestWord + "\n", longestWord.c_str()},
    };
    for (const auto& c : cases) {
        const auto folder = InfoFile(c.text).UpgradeFolder();
        if (!c.expected) {
            EXPECT_FALSE(folder.has_value()) << c.text;
        } else {
            ASSERT_TRUE(folder.has_value()) << c.text;
            EXPECT_EQ(*folder, c.expected);
        }
    }
}

TEST(InfoFile, PackageSizeFromLineFive) {
    EXPECT_EQ(InfoFile("1\n2\n3\nUp\n20\n").PackageMegabytes(), 20);
    EXPECT_EQ(InfoFile("1\r\n2\r\n3\r\nUp\r\n 512\r\n").PackageMegabytes(), 512);
    EXPECT_FALSE(InfoFile("1\n2\n3\nUp\n").PackageMegabytes().has_value());
    EXPECT_FALSE(InfoFile("1\n2\n3\nUp\nlots\n").PackageMegabytes().has_value());
    EXPECT_FALSE(InfoFile("1\n2\n3\nUp\n99999999999\n").PackageMegabytes().has_value());
}

} // namespace
} // namespace launcher
