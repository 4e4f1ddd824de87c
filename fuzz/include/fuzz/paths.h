// Where a Win32 path really leads, for checks that an accepted name keeps
// a path below its root, resolved as Wine's GetFullPathNameW and file
// system do it (checked): "\" and "/" both separate, "." stays, ".."
// climbs, the last component loses its trailing dots and spaces (". ."
// names the folder itself), and a "..." inside the path is folded into
// "..", which then climbs.
#pragma once

#include <cwctype>
#include <string>
#include <vector>

namespace fuzz {

inline std::vector<std::wstring> ResolvedComponents(const std::wstring& path) {
    std::vector<std::wstring> parts;
    std::vector<std::wstring> pieces(1);
    for (wchar_t c : path) {
        if (c == L'\\' || c == L'/')
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::wstring part = pieces[i];
        const bool last = i + 1 == pieces.size();
        if (part == L".." || (!last && part == L"...")) {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        if (part == L".")
            continue;
        if (last) {
            while (!part.empty() && (part.back() == L'.' || part.back() == L' '))
                part.pop_back();
        }
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

inline bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    }
    return true;
}

// True when `path` resolves to `root` itself or something below it; names
// compare without regard to case, as the file systems do.
inline bool StaysBelow(const std::wstring& path, const std::wstring& root) {
    const std::vector<std::wstring> resolved = ResolvedComponents(path);
    const std::vector<std::wstring> base = ResolvedComponents(root);
    if (resolved.size() < base.size())
        return false;
    for (size_t i = 0; i < base.size(); ++i) {
        if (!SameName(resolved[i], base[i]))
            return false;
    }
    return true;
}

} // namespace fuzz
