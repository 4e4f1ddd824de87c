// BoardTool's remote keys by name.
#include "remote_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(RemoteKeyNamesTest, NamesAndCodes) {
    const struct Case {
        const char* name;
        std::optional<uint32_t> code;
    } cases[] = {
        {"F9", 120u},  {"f9", 120u},   {"VK_F9", 120u}, {"vk_f1", 112u}, {"F24", 135u},
        {"LEFT", 37u}, {"right", 39u}, {"Up", 38u},     {"DOWN", 40u},   {"SELECT", 41u},
        {"HELP", 47u}, {"120", 120u},  {"255", 255u},   {"F0", {}},      {"F25", {}},
        {"F", {}},     {"F9x", {}},    {"0", {}},       {"256", {}},     {"-5", {}},
        {"", {}},      {"VK_", {}},    {"ENTER", {}},   {"F009", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board::RemoteKeyCode(c.name), c.code) << "'" << c.name << "'";
}

} // namespace
