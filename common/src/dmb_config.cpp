#include "common/dmb_config.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ipc {

DmbConfigInfo DecodeDmbConfig(const uint8_t* image, size_t size) {
    DmbConfigInfo config;
    if (image != nullptr)
        std::memcpy(&config, image, std::min(size, sizeof(config)));
    config.nVolume = std::clamp(config.nVolume, kDmbVolumeMin, kDmbVolumeMax);
    if (config.nPlayMode != kDmbPlayModeDab)
        config.nPlayMode = kDmbPlayModeTdmb;
    config.nPlayDMBIndex = std::max(config.nPlayDMBIndex, 0);
    config.nPlayDABIndex = std::max(config.nPlayDABIndex, 0);
    return config;
}

DmbConfigInfo LoadDmbConfig(const wchar_t* path) {
    uint8_t image[sizeof(DmbConfigInfo)];
    size_t size = 0;
    if (FILE* file = _wfopen(path, L"rb")) {
        size = std::fread(image, 1, sizeof(image), file);
        std::fclose(file);
    }
    return DecodeDmbConfig(image, size);
}

bool SaveDmbConfig(const wchar_t* path, const DmbConfigInfo& config) {
    FILE* file = _wfopen(path, L"wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(&config, 1, sizeof(config), file) == sizeof(config);
    return std::fclose(file) == 0 && written;
}

} // namespace ipc
