// The reset groups of the settings record: each sets only its own fields
// to their factory values. Callers combine groups as their code needs
// (a sound reset also resets the FM transmitter, a factory reset all but
// the photo group, a missing file at start-up all five).
#pragma once

#include "common/settings_record.h"

#include <cstdint>

namespace controller {

using ResetGroups = uint32_t;

constexpr ResetGroups kResetSound = 1u << 0;
constexpr ResetGroups kResetFmTransmitter = 1u << 1;
constexpr ResetGroups kResetBrightness = 1u << 2;
constexpr ResetGroups kResetScreen = 1u << 3;
constexpr ResetGroups kResetPhoto = 1u << 4;

constexpr ResetGroups kResetAllButPhoto =
    kResetSound | kResetFmTransmitter | kResetBrightness | kResetScreen;
constexpr ResetGroups kResetAll = kResetAllButPhoto | kResetPhoto;

void ApplyResetGroups(ipc::SettingsRecord& record, ResetGroups groups);

} // namespace controller
