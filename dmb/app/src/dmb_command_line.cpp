#include "dmb_command_line.h"

#include <cwchar>

namespace dmb {

bool SplitViewAllowed(const wchar_t* argument) {
    if (argument == nullptr)
        return true;
    // As _wtoi reads it: leading blanks, a sign and digits; anything else
    // reads as 0. Only whether the number is 0 matters, so an overflow
    // (which strtol clamps) counts as not 0.
    return std::wcstol(argument, nullptr, 10) != 0;
}

} // namespace dmb
