#include "command_text.h"

namespace ciplsim {

std::vector<std::wstring> SplitCommand(const std::wstring& command) {
    std::vector<std::wstring> words;
    size_t i = 0;
    while (i < command.size()) {
        while (i < command.size() && command[i] == L' ')
            ++i;
        if (i >= command.size())
            break;
        if (command[i] == L'"') {
            const size_t close = command.find(L'"', i + 1);
            const size_t end = close == std::wstring::npos ? command.size() : close;
            words.push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const size_t end = command.find(L' ', i);
            const size_t stop = end == std::wstring::npos ? command.size() : end;
            words.push_back(command.substr(i, stop - i));
            i = stop;
        }
    }
    return words;
}

std::wstring TextAfterWords(const std::wstring& command, size_t words) {
    size_t i = 0;
    for (size_t word = 0; word < words; ++word) {
        while (i < command.size() && command[i] == L' ')
            ++i;
        while (i < command.size() && command[i] != L' ')
            ++i;
    }
    while (i < command.size() && command[i] == L' ')
        ++i;
    return command.substr(i);
}

} // namespace ciplsim
