// The backlight level the settings ask for by the hour.
#include "config/brightness_rule.h"

#include <gtest/gtest.h>

namespace {

TEST(BrightnessRuleTest, ManualAndDayNight) {
    ipc::SettingsRecord manual;
    manual.bAutoBright = 0;
    manual.nBrightSys = 6;
    manual.nDayBright = 9;
    EXPECT_EQ(controller::BrightnessLevel(manual, 12), 6);

    ipc::SettingsRecord automatic;
    automatic.bAutoBright = 1;
    automatic.nAmHour = 8;
    automatic.nPmHour = 7;
    automatic.nDayBright = 9;
    automatic.nNightBright = 3;
    struct Case {
        int hour;
        int level;
    } cases[] = {{7, 3}, {8, 9}, {12, 9}, {18, 9}, {19, 3}, {23, 3}, {0, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(controller::BrightnessLevel(automatic, c.hour), c.level) << "hour " << c.hour;

    // A day start of 12 also counts midnight as day.
    automatic.nAmHour = 12;
    EXPECT_EQ(controller::BrightnessLevel(automatic, 0), 9);
    EXPECT_EQ(controller::BrightnessLevel(automatic, 1), 3);
    EXPECT_EQ(controller::BrightnessLevel(automatic, 13), 9);
}

} // namespace
