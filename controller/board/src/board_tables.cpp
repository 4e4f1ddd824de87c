#include "board/board_tables.h"

namespace controller {

bool WaveOutVolumeForLevel(int level, uint32_t& volume) {
    static const uint32_t kVolumes[11] = {
        0x00000000, 0x19991999, 0x33333333, 0x4CCC4CCC, 0x66666666, 0x80008000,
        0x99999999, 0xB333B333, 0xCCCCCCCC, 0xE666E666, 0xFFFFFFFF,
    };
    if (level < 0 || level > 10)
        return false;
    volume = kVolumes[level];
    return true;
}

int AudioSourceFor(AudioPath path, bool fmtOn, uint8_t soundMode) {
    const bool mode1 = soundMode != 0;
    switch (path) {
    case AudioPath::kStartup:
        if (fmtOn)
            return mode1 ? 11 : 2;
        return soundMode == 1 ? 43 : 11;
    case AudioPath::kFmtMode:
    case AudioPath::kFmtSoundMode:
        if (fmtOn)
            return mode1 ? 11 : 8;
        return soundMode == 1 ? 43 : 11;
    case AudioPath::kTelmoOn:
        if (fmtOn)
            return mode1 ? 11 : 10;
        return soundMode == 1 ? 43 : 11;
    case AudioPath::kTelmoOff:
        if (fmtOn)
            return mode1 ? 3 : 2;
        return soundMode == 1 ? 35 : 3;
    case AudioPath::kSoundReset:
        return 3;
    }
    return 3;
}

int TelmoAudioSource(const ipc::SettingsRecord& record, bool on) {
    return AudioSourceFor(on ? AudioPath::kTelmoOn : AudioPath::kTelmoOff, record.bFmtOn != 0,
                          record.bFmtSoundMode);
}

bool IsFmtFrequencyInBand(double mhz) {
    return mhz >= 87.5 && mhz <= 108.0;
}

double FmtFrequencyMhz(int32_t tenthsOfMhz) {
    return tenthsOfMhz * 0.1;
}

} // namespace controller
