#include "reply_table.h"

namespace avplay {

namespace {

constexpr wchar_t kLineFeed = L'\n';
constexpr wchar_t kTab = L'\t';

// Splits at each separator; a separator at the very end starts no further
// piece when dropTrailing is set.
std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator, bool dropTrailing) {
    std::vector<std::wstring> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        if (end == std::wstring::npos) {
            if (start < text.size() || !dropTrailing)
                pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
        if (start == text.size() && dropTrailing)
            return pieces;
    }
}

} // namespace

void ReplyTable::Parse(const wchar_t* text, wchar_t escape) {
    m_lines.clear();
    if (text == nullptr || *text == 0)
        return;
    for (const std::wstring& line : Split(text, kLineFeed, true)) {
        std::vector<std::wstring> fields;
        // An empty line has no field at all; a tab at the end of a line
        // gives an empty last field.
        if (!line.empty()) {
            for (const std::wstring& field : Split(line, kTab, false))
                fields.push_back(Unescape(field, escape));
        }
        m_lines.push_back(std::move(fields));
    }
}

int ReplyTable::FieldCount(int line) const {
    if (line < 0 || line >= LineCount())
        return 0;
    return static_cast<int>(m_lines[line].size());
}

const wchar_t* ReplyTable::Field(int line, int field) const {
    if (field < 0 || field >= FieldCount(line))
        return nullptr;
    return m_lines[line][field].c_str();
}

std::wstring ReplyTable::Unescape(const std::wstring& field, wchar_t escape) {
    std::wstring out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != escape) {
            out.push_back(field[i]);
            continue;
        }
        if (++i == field.size())
            break;
        const wchar_t next = field[i];
        out.push_back(next == L't' ? kTab : next == L'n' ? kLineFeed : next);
    }
    return out;
}

} // namespace avplay
