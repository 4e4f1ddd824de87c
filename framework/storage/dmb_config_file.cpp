#include "storage/dmb_config_file.h"

#include "storage/player_config_files.h"

#include "common/field_range.h"

#include <climits>

using player_settings::KeepInRange;

namespace dmb {

bool ValidateDmbConfig(DmbConfigInfo& config) {
    const DmbConfigInfo defaults;
    bool valid = KeepInRange(config.nVolume, 0, kDmbMaxVolume, defaults.nVolume);
    valid &= KeepInRange(config.nPlayMode, kDmbPlayModeTdmb, kDmbPlayModeDab, defaults.nPlayMode);
    valid &= KeepInRange(config.nPlayDMBIndex, 0, INT32_MAX, defaults.nPlayDMBIndex);
    valid &= KeepInRange(config.nPlayDABIndex, 0, INT32_MAX, defaults.nPlayDABIndex);
    return valid;
}

DmbConfigInfo LoadDmbConfig(const std::wstring& path) {
    DmbConfigInfo config;
    storage::ReadRecord(path, config);
    ValidateDmbConfig(config);
    return config;
}

bool SaveDmbConfig(const DmbConfigInfo& config, const std::wstring& path) {
    return storage::WriteRecord(path, config);
}

bool ResetStoredDmbVolume(const std::wstring& path) {
    return player_settings::ResetStoredVolume<DmbConfigInfo>(path, kDmbDefaultVolume);
}

} // namespace dmb
