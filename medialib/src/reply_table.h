// ReplyTable: one parsed reply of the media engine.
//
// A reply is lines ended by line feeds, each line fields separated by tabs.
// Inside a field the escape character stands before 't' for a tab, before
// 'n' for a line feed and before any other unit for that unit itself; an
// escape character at the very end ends the field. Lines and fields are
// split before unescaping, so an escaped line feed never splits a line.
#pragma once

#include <string>
#include <vector>

namespace avplay {

class ReplyTable {
  public:
    ReplyTable() = default;
    ReplyTable(const wchar_t* text, wchar_t escape) { Parse(text, escape); }

    // Replaces the table with the parse of text (null or empty: 0 lines).
    void Parse(const wchar_t* text, wchar_t escape);

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    // 0 when line is outside the table.
    int FieldCount(int line) const;
    // Null when line or field is outside the table.
    const wchar_t* Field(int line, int field) const;

  private:
    static std::wstring Unescape(const std::wstring& field, wchar_t escape);

    std::vector<std::vector<std::wstring>> m_lines;
};

} // namespace avplay
