// What the two checks of a delete request's path share: names compared in
// any letter case, and the components Win32 folds into another name.
#pragma once

#include <cwctype>
#include <string>

namespace picture {

inline bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i]))
            return false;
    return true;
}

// Win32 drops a component's trailing dots and spaces, and folds "..."
// into "..": such a component may lead out of the storage ("." and ".."
// end in a dot too).
inline bool IsFoldedByWin32(const std::wstring& name) {
    return name.back() == L'.' || name.back() == L' ';
}

} // namespace picture
