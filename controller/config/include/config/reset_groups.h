// The reset groups of the settings record: each sets only its own fields
// to their factory values. Callers combine groups as their code needs
// (a sound reset also resets the FM transmitter, a factory reset all but
// the photo group, a missing file at start-up all five).
#pragma once

#include "common/settings_record.h"

#include <cstdint>

namespace controller {

using ResetGroups = uint32_t;

// Factory values the groups set that the load-time validation also puts
// over a field out of its range.
namespace factory {
constexpr int32_t kFmFrequency = 875;
constexpr int32_t kBrightness = 10; // manual and day
constexpr int32_t kNightBrightness = 5;
constexpr int32_t kDayStartHour = 8;
constexpr int32_t kNightStartHour = 7;
constexpr int32_t kMinute = 0;
constexpr int32_t kSystemVolume = 8;
// Not a 0-10 volume: the players report their own once they change it.
constexpr int32_t kMediaVolume = 18;
constexpr int32_t kStartMenu = ipc::kStartMainMenu;
} // namespace factory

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
