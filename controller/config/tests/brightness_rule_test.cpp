// The backlight level the settings ask for by the hour.
#include "config/brightness_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(BrightnessRuleTest, ManualModeIgnoresTheHour) {
    ipc::SettingsRecord manual;
    manual.bAutoBright = 0;
    manual.nBrightSys = 6;
    manual.nDayBright = 9;
    manual.nNightBright = 2;
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(controller::BrightnessLevel(manual, hour), 6) << "hour " << hour;
}

// Each hour of the day against the day start and the night start: day is
// one run of hours from the start to the night start (exclusive).
TEST(BrightnessRuleTest, DayByHourDayStartAndNightStart) {
    const struct Case {
        const char* name;
        int32_t amHour;
        int32_t pmHour;
        int firstDayHour; // day is [firstDayHour, endOfDay)
        int endOfDay;
    } cases[] = {
        {"8 AM to 7 PM: day 08:00 to 18:59", 8, 7, 8, 19},
        {"12 AM starts the day at midnight", 12, 7, 0, 19},
        {"0 is midnight too", 0, 7, 0, 19},
        {"1 AM, the hour after 12 on the picker", 1, 7, 1, 19},
        {"night at 12 PM comes at midnight", 6, 12, 6, 24},
        {"night at 1 PM", 6, 1, 6, 13},
        {"night at 0 PM is noon", 6, 0, 6, 12},
        {"12 AM to 12 PM: always day", 12, 12, 0, 24},
        {"11 AM to 1 PM", 11, 1, 11, 13},
    };
    for (const Case& c : cases) {
        ipc::SettingsRecord record;
        record.bAutoBright = 1;
        record.nAmHour = c.amHour;
        record.nPmHour = c.pmHour;
        record.nDayBright = 10;
        record.nNightBright = 0;
        for (int hour = 0; hour < 24; ++hour) {
            const bool day = hour >= c.firstDayHour && hour < c.endOfDay;
            EXPECT_EQ(controller::IsDaytime(record, hour), day) << c.name << ", hour " << hour;
            EXPECT_EQ(controller::BrightnessLevel(record, hour), day ? 10 : 0)
                << c.name << ", hour " << hour;
        }
    }
}

} // namespace
