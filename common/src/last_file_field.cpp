#include "common/last_file_field.h"

#include <cstring>

namespace player_settings {

bool StoreLastFile(LastFileField& field, const std::wstring& path) {
    std::memset(field, 0, sizeof(field));
    if (path.size() >= kLastFileUnits)
        return false;
    std::memcpy(field, path.data(), path.size() * sizeof(wchar_t));
    return true;
}

bool EnsureTerminated(LastFileField& field) {
    for (wchar_t unit : field)
        if (unit == L'\0')
            return true;
    std::memset(field, 0, sizeof(field));
    return false;
}

} // namespace player_settings
