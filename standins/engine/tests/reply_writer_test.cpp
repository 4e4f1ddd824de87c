// Replies are escaped and fit their capacity.
#include "reply_writer.h"

#include <gtest/gtest.h>

using namespace ciplsim;

namespace {

constexpr wchar_t kEsc = 26;

TEST(ReplyWriter, EscapesTabLineFeedAndEscape) {
    EXPECT_EQ(EscapeField(L"a\tb\nc", kEsc), std::wstring(L"a") + kEsc + L"tb" + kEsc + L"nc");
    EXPECT_EQ(EscapeField(std::wstring(1, kEsc), kEsc), std::wstring(2, kEsc));
}

TEST(ReplyWriter, CutsTheLongestShrinkableFieldToFit) {
    const std::wstring longComment(300, L'c');
    const std::wstring text =
        FitLines({L"v", L"title", longComment, L"0"}, {false, true, true, false}, kEsc, 260);
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), 259u);
    EXPECT_EQ(text.substr(0, 8), L"v\ntitle\n");
    EXPECT_EQ(text.substr(text.size() - 3), L"\n0\n");
}

TEST(ReplyWriter, NothingWhenEvenTheFixedFieldsDoNotFit) {
    EXPECT_TRUE(FitLines({std::wstring(300, L'p')}, {false}, kEsc, 260).empty());
}

} // namespace
