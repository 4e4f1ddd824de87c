#include "config/brightness_rule.h"

namespace controller {

bool IsDaytime(const ipc::SettingsRecord& record, int hour) {
    const int nightStart = record.nPmHour + 12;
    if (record.nAmHour <= hour && hour < nightStart)
        return true;
    return record.nAmHour == 12 && hour == 0 && hour < nightStart;
}

int BrightnessLevel(const ipc::SettingsRecord& record, int hour) {
    if (record.bAutoBright == 0)
        return record.nBrightSys;
    return IsDaytime(record, hour) ? record.nDayBright : record.nNightBright;
}

} // namespace controller
