// The settings stand-in's requests: the tool's command line and the
// answers it reads from the stand-in's log.
#include "setting_requests.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

using Words = std::vector<std::string>;

TEST(SettingRequestsTest, CommandLines) {
    const struct Case {
        Words words;
        std::optional<uint32_t> code;
        int32_t argument;
    } cases[] = {
        {{"send", "136", "5"}, 136u, 5},
        {{"send", "122", "-3"}, 122u, -3},
        {{"send", "131"}, 131u, 0},
        {{"send", "60", "0"}, 60u, 0},
        {{"send", "95", "+1"}, 95u, 1},
        {{"send", "136", "2147483647"}, 136u, 2147483647},
        {{"send", "136", "-2147483648"}, 136u, -2147483647 - 1},
        // Refused.
        {{"send", "136", "2147483648"}, std::nullopt, 0},
        {{"send", "12", "0"}, std::nullopt, 0}, // a main-menu code
        {{"send", "-136"}, std::nullopt, 0},
        {{"send", "0x88"}, std::nullopt, 0},
        {{"send", "136", "5x"}, std::nullopt, 0},
        {{"send", "136", ""}, std::nullopt, 0},
        {{"send", ""}, std::nullopt, 0},
        {{"send", "136", "1", "2"}, std::nullopt, 0},
        {{"send"}, std::nullopt, 0},
        {{"post", "136", "1"}, std::nullopt, 0},
        {{}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& word : c.words)
            line += "[" + word + "]";
        const auto request = ParseSettingRequest(c.words);
        ASSERT_EQ(request.has_value(), c.code.has_value()) << line;
        if (request) {
            EXPECT_EQ(request->code, *c.code) << line;
            EXPECT_EQ(request->argument, c.argument) << line;
        }
    }
}

TEST(SettingRequestsTest, AnswersAreTheAnswerLinesFromWhereTheSendBegan) {
    const std::vector<std::string> lines = {"start 1",     "answer 80 5", "send 136 7",
                                            "c2g 80 7",    "answer 80 7", "copy 196 204 c2g",
                                            "answer 103 2"};
    EXPECT_EQ(AnswersIn(lines), (std::vector<std::string>{"80 5", "80 7", "103 2"}));
    EXPECT_EQ(AnswersIn(lines, 2), (std::vector<std::string>{"80 7", "103 2"}));
    EXPECT_TRUE(AnswersIn(lines, 10).empty());
}

} // namespace
} // namespace standin
