#include "reply_writer.h"

namespace ciplsim {

std::wstring EscapeField(const std::wstring& field, wchar_t escape) {
    std::wstring out;
    for (wchar_t c : field) {
        if (c == L'\t') {
            out += escape;
            out += L't';
        } else if (c == L'\n') {
            out += escape;
            out += L'n';
        } else if (c == escape) {
            out += escape;
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

std::wstring FitLines(std::vector<std::wstring> fields, const std::vector<bool>& shrinkable,
                      wchar_t escape, size_t capacity) {
    auto joined = [&]() {
        std::wstring text;
        for (const std::wstring& field : fields) {
            text += EscapeField(field, escape);
            text += L'\n';
        }
        return text;
    };
    std::wstring text = joined();
    while (capacity > 0 && text.size() + 1 > capacity) {
        // Shorten the longest field that may be shortened.
        size_t longest = fields.size();
        for (size_t i = 0; i < fields.size(); ++i) {
            const bool mayCut = i < shrinkable.size() && shrinkable[i];
            if (mayCut && !fields[i].empty() &&
                (longest == fields.size() || fields[i].size() > fields[longest].size()))
                longest = i;
        }
        if (longest == fields.size())
            return std::wstring();
        const size_t excess = text.size() + 1 - capacity;
        const size_t cut = excess < fields[longest].size() ? excess : fields[longest].size();
        fields[longest].resize(fields[longest].size() - cut);
        text = joined();
    }
    return text;
}

} // namespace ciplsim
