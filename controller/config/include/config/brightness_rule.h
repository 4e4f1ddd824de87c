// Which backlight level the settings ask for at a given hour: the manual
// level, or in automatic mode the day or the night level.
#pragma once

#include "common/settings_record.h"

namespace controller {

// Day runs from the day start to nPmHour + 12 (exclusive). The day start
// is nAmHour on the 12-hour clock of the morning: 12 is midnight, as 0 is
// (the hour pickers run from 1 to 12). hour is the local hour 0-23.
bool IsDaytime(const ipc::SettingsRecord& record, int hour);

// The level the rule gives; it may lie outside 0-10, which the board
// wrapper then refuses.
int BrightnessLevel(const ipc::SettingsRecord& record, int hour);

} // namespace controller
