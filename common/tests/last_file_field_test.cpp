// The fixed-width path field both players keep of the last file played.
#include "common/last_file_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

TEST(LastFileFieldTest, StoresAPathOnlyWhenItFitsWithItsTerminator) {
    struct Case {
        const char* name;
        size_t length;
        bool stored;
    };
    const Case cases[] = {
        {"empty", 0, true},
        {"259 units", 259, true},
        {"260 units", 260, false},
        {"600 units", 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player_settings::LastFileField field;
        std::fill(std::begin(field), std::end(field), L'#');
        const std::wstring path(c.length, L'a');
        EXPECT_EQ(player_settings::StoreLastFile(field, path), c.stored);
        EXPECT_EQ(std::wstring(field), c.stored ? path : std::wstring());
        for (size_t i = c.stored ? c.length : 0; i < player_settings::kLastFileUnits; ++i)
            ASSERT_EQ(field[i], L'\0') << "unit " << i << " behind the path is zero";
    }
}

TEST(LastFileFieldTest, AFieldWithoutTerminatorIsEmptied) {
    player_settings::LastFileField field;
    std::fill(std::begin(field), std::end(field), L'x');
    EXPECT_FALSE(player_settings::EnsureTerminated(field));
    EXPECT_EQ(field[0], L'\0');
    EXPECT_EQ(field[player_settings::kLastFileUnits - 1], L'\0');

    field[player_settings::kLastFileUnits - 1] = L'\0';
    field[0] = L'\\';
    EXPECT_TRUE(player_settings::EnsureTerminated(field)) << "a zero in the last unit is enough";
    EXPECT_EQ(field[0], L'\\');
}

} // namespace
