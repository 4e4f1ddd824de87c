// Which backlight level the settings ask for at a given hour: the manual
// level, or in automatic mode the day or the night level.
#pragma once

#include "common/settings_record.h"

namespace controller {

// Day runs from nAmHour to nPmHour + 12 (exclusive); a day start of 12
// also counts midnight as day. hour is the local hour 0-23.
bool IsDaytime(const ipc::SettingsRecord& record, int hour);

// The level the rule gives; it may lie outside 0-10, which the board
// wrapper then refuses.
int BrightnessLevel(const ipc::SettingsRecord& record, int hour);

} // namespace controller
