// The arguments of a program's command line (the text after the program's
// name), split as Windows splits them for CommandLineToArgvW. Splitting
// here spares every program the shell library, which Wine loads with all
// it imports at each start, for this one call.
#pragma once

#include <string>
#include <vector>

namespace afx {

// Arguments are separated by spaces and tabs outside double quotes; a
// double quote starts or ends a quoted part, and inside one a doubled
// quote is a literal quote that ends the part. Backslashes are literal, except before a
// double quote: 2n backslashes there give n backslashes and the quote
// keeps its meaning, 2n+1 give n backslashes and a literal quote. A quoted
// part may be empty, which makes an empty argument. A null text has none.
std::vector<std::wstring> SplitCommandLineArguments(const wchar_t* arguments);

} // namespace afx
