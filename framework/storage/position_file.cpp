#include "storage/position_file.h"

#include "storage/record_file.h"

namespace player_settings {

int32_t ReadPositionFile(const std::wstring& path) {
    int32_t seconds = 0;
    storage::ReadRecord(path, seconds);
    return seconds < 0 ? 0 : seconds;
}

bool WritePositionFile(const std::wstring& path, int32_t seconds) {
    return storage::WriteRecord(path, seconds);
}

} // namespace player_settings
