// The words of one engine command: blank-separated, a double-quoted word
// kept whole without its quotes.
#pragma once

#include <string>
#include <vector>

namespace ciplsim {

std::vector<std::wstring> SplitCommand(const std::wstring& command);

// Text after the first `words` words, as sent (used by "setarray", whose
// text is not quoted).
std::wstring TextAfterWords(const std::wstring& command, size_t words);

} // namespace ciplsim
