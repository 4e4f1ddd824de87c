#include "config/brightness_rule.h"

namespace controller {

bool IsDaytime(const ipc::SettingsRecord& record, int hour) {
    // "12 AM" starts the day at 00:00; read as noon it would make the whole
    // morning night after one hour of day at midnight.
    const int dayStart = record.nAmHour == 12 ? 0 : record.nAmHour;
    const int nightStart = record.nPmHour + 12;
    return dayStart <= hour && hour < nightStart;
}

int BrightnessLevel(const ipc::SettingsRecord& record, int hour) {
    if (record.bAutoBright == 0)
        return record.nBrightSys;
    return IsDaytime(record, hour) ? record.nDayBright : record.nNightBright;
}

} // namespace controller
