#include "mfc/CommandLineArguments.h"

namespace afx {
namespace {

bool IsSeparator(wchar_t c) {
    return c == L' ' || c == L'\t';
}

} // namespace

std::vector<std::wstring> SplitCommandLineArguments(const wchar_t* arguments) {
    std::vector<std::wstring> result;
    if (arguments == nullptr)
        return result;
    const wchar_t* p = arguments;
    for (;;) {
        while (IsSeparator(*p))
            ++p;
        if (*p == L'\0')
            return result;
        std::wstring argument;
        bool quoted = false;
        while (*p != L'\0' && (quoted || !IsSeparator(*p))) {
            if (*p == L'\\') {
                size_t backslashes = 0;
                while (*p == L'\\') {
                    ++backslashes;
                    ++p;
                }
                if (*p != L'"') {
                    argument.append(backslashes, L'\\');
                    continue;
                }
                argument.append(backslashes / 2, L'\\');
                if (backslashes % 2 == 1) {
                    argument.push_back(L'"');
                    ++p;
                }
                continue;
            }
            if (*p == L'"') {
                // A doubled quote inside a quoted part is a literal quote
                // that also ends the part.
                if (quoted && p[1] == L'"') {
                    argument.push_back(L'"');
                    quoted = false;
                    p += 2;
                    continue;
                }
                quoted = !quoted;
                ++p;
                continue;
            }
            argument.push_back(*p);
            ++p;
        }
        result.push_back(argument);
    }
}

} // namespace afx
