// The subtitle notice's text: bounded by its payload, and cleaned for the
// screen.
#include "subtitle_text.h"

#include "common/payloads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using movie::SubtitleForDisplay;
using movie::SubtitleOfPayload;

TEST(SubtitleText, TheTextStopsAtTheTerminatorTheBlockOrTheRecord) {
    const std::wstring hello = L"Hello";
    EXPECT_EQ(SubtitleOfPayload(L"Hello\0junk", 20), hello) << "the first zero";
    EXPECT_EQ(SubtitleOfPayload(hello.data(), 6), L"Hel") << "never past cbData";
    EXPECT_EQ(SubtitleOfPayload(hello.data(), 7), L"Hel") << "an odd byte is no unit";
    EXPECT_EQ(SubtitleOfPayload(nullptr, 100), L"");

    // A block of 2000 bytes without a zero: the record's 511 units.
    const std::vector<wchar_t> noTerminator(1000, L'x');
    EXPECT_EQ(SubtitleOfPayload(noTerminator.data(), 2000).size(), ipc::SubtitlePayload::kMaxChars);
}

TEST(SubtitleText, ForTheScreen) {
    const struct {
        const char* name;
        std::wstring in;
        std::wstring out;
    } cases[] = {
        {"leading line feed, tags and CR LF", L"\n<i>One</i>\r\nTwo", L"One\nTwo"},
        {"LF CR becomes LF", L"One\n\rTwo", L"One\nTwo"},
        {"only the first line feed goes", L"\n\nOne", L"\nOne"},
        {"plain text stays", L"Plain", L"Plain"},
        {"empty stays empty", L"", L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SubtitleForDisplay(c.in), c.out) << c.name;
}

} // namespace
