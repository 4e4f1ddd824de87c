// A program's command line, on any text: the split never reads past the
// text's end, never makes characters up, and without quotes it is a plain
// split at spaces and tabs.
#include "mfc/CommandLineArguments.h"

#include "fuzz/check.h"
#include "fuzz/input.h"

#include <string>
#include <vector>

namespace {

bool IsSeparator(wchar_t c) {
    return c == L' ' || c == L'\t';
}

std::vector<std::wstring> PlainSplit(const std::wstring& text) {
    std::vector<std::wstring> result;
    std::wstring word;
    for (wchar_t c : text) {
        if (IsSeparator(c)) {
            if (!word.empty())
                result.push_back(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty())
        result.push_back(word);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    std::wstring text = input.RestAsWide();
    // A command line ends at its first zero.
    text = text.substr(0, text.find(L'\0'));

    const std::vector<std::wstring> arguments = afx::SplitCommandLineArguments(text.c_str());
    size_t characters = 0;
    for (const std::wstring& argument : arguments)
        characters += argument.size();
    FUZZ_CHECK(characters <= text.size());

    if (text.find(L'"') == std::wstring::npos)
        FUZZ_CHECK(arguments == PlainSplit(text));
    return 0;
}
