// The engine's reply texts: lines, fields and escapes.
#include "reply_table.h"

#include <gtest/gtest.h>

using avplay::ReplyTable;

namespace {

constexpr wchar_t kEsc = 26;

std::wstring E(const wchar_t* text) {
    std::wstring out = text;
    for (wchar_t& c : out) {
        if (c == L'~')
            c = kEsc;
    }
    return out;
}

// Each expected line is its fields joined by '|'; a line without field is
// "<none>".
std::vector<std::wstring> Describe(const ReplyTable& table) {
    std::vector<std::wstring> lines;
    for (int line = 0; line < table.LineCount(); ++line) {
        if (table.FieldCount(line) == 0) {
            lines.push_back(L"<none>");
            continue;
        }
        std::wstring text;
        for (int field = 0; field < table.FieldCount(line); ++field) {
            if (field > 0)
                text += L'|';
            text += table.Field(line, field);
        }
        lines.push_back(text);
    }
    return lines;
}

TEST(ReplyTable, LinesFieldsAndEscapes) {
    // '~' stands for the escape character 26 in the texts below.
    const struct {
        const char* name;
        std::wstring text;
        std::vector<std::wstring> lines;
    } cases[] = {
        {"empty text", L"", {}},
        {"one field", L"83000", {L"83000"}},
        {"two lines, escaped tab", E(L"\x02\tA~tB\nx"), {L"\x02|A\tB", L"x"}},
        {"trailing line feed starts no line", L"a\nb\n", {L"a", L"b"}},
        {"two line feeds give an empty line", L"a\n\nb", {L"a", L"<none>", L"b"}},
        {"lone line feed", L"\n", {L"<none>"}},
        {"trailing tab gives an empty last field", L"a\t\nb", {L"a|", L"b"}},
        {"escaped line feed does not split", E(L"a~nb\nc"), {L"a\nb", L"c"}},
        {"escaped escape and any other unit", E(L"~~~q"), {E(L"~q")}},
        {"escape at the end ends the field", E(L"ab~"), {L"ab"}},
        {"escape before a tab still splits first", E(L"a~\tb"), {L"a|b"}},
    };
    for (const auto& c : cases) {
        const ReplyTable table(c.text.c_str(), kEsc);
        EXPECT_EQ(Describe(table), c.lines) << c.name;
    }
}

TEST(ReplyTable, OutsideTheTableGivesNothing) {
    const ReplyTable table(L"a\tb\nc", kEsc);
    EXPECT_EQ(table.FieldCount(-1), 0);
    EXPECT_EQ(table.FieldCount(2), 0);
    EXPECT_EQ(table.Field(0, 2), nullptr);
    EXPECT_EQ(table.Field(1, -1), nullptr);
    EXPECT_EQ(table.Field(5, 0), nullptr);
    EXPECT_EQ(ReplyTable(nullptr, kEsc).LineCount(), 0);
}

} // namespace
