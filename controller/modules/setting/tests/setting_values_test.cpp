// The values the settings codes store from their arguments, and the steps
// of the hours and levels.
#include "setting/setting_values.h"

#include <gtest/gtest.h>

#include <climits>

namespace setting {
namespace {

namespace g2c = ipc::gui_to_controller;

TEST(SettingValuesTest, ArgumentsAreStoredInTheirFieldsRange) {
    const struct Case {
        const char* name;
        ipc::Code code;
        int32_t argument;
        std::optional<int32_t> stored;
    } cases[] = {
        {"volume 0", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 0, 0},
        {"volume 10", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 10, 10},
        {"volume 11 is 10", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 11, 10},
        {"volume -1 is 0", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, -1, 0},
        {"volume INT_MAX is 10", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, INT_MAX, 10},
        {"manual brightness 5", g2c::SET_GUI_BRIGHT_SYS_LEVEL, 5, 5},
        {"manual brightness 99 is 10", g2c::SET_GUI_BRIGHT_SYS_LEVEL, 99, 10},
        {"day brightness -3 is 0", g2c::SET_GUI_DAYBRIGHT_LEVEL, -3, 0},
        {"night brightness 12 is 10", g2c::SET_GUI_NIGHTBRIGHT_LEVEL, 12, 10},
        {"frequency 92.9 MHz", g2c::SET_GUI_FMT_FREQ, 929, 929},
        {"frequency 87.5 MHz", g2c::SET_GUI_FMT_FREQ, 875, 875},
        {"frequency 108.0 MHz", g2c::SET_GUI_FMT_FREQ, 1080, 1080},
        {"frequency above the band", g2c::SET_GUI_FMT_FREQ, 1081, 1080},
        {"frequency 0", g2c::SET_GUI_FMT_FREQ, 0, 875},
        {"frequency INT_MIN", g2c::SET_GUI_FMT_FREQ, INT_MIN, 875},
        {"start screen music", g2c::GUI_STARTMENU, 3, 3},
        {"start screen 4 leaves the field", g2c::GUI_STARTMENU, 4, std::nullopt},
        {"start screen -1 leaves the field", g2c::GUI_STARTMENU, -1, std::nullopt},
        {"warning screen on", g2c::GUI_WARNSCREEN, 1, 1},
        {"warning screen 2 is off", g2c::GUI_WARNSCREEN, 2, 0},
        {"screen saver on", g2c::GUI_SCRSAVER, 1, 1},
        {"parking lines 0", g2c::GUI_REVGUIDE, 0, 0},
        {"automatic brightness -1 is manual", g2c::SET_GUI_BRIGHT_MODE, -1, 0},
        {"FM transmitter on", g2c::SET_GUI_FMT_MODE, 1, 1},
        {"FM transmitter 5 is off", g2c::SET_GUI_FMT_MODE, 5, 0},
        {"trip 1", g2c::SET_GUI_TRIP_MODE, 1, 1},
        {"multisound 7 is on", g2c::SET_GUI_MULTISOUND_MODE, 7, 1},
        {"FM sound mode -2 is 1", g2c::SET_GUI_FMTSOUND_MODE, -2, 1},
        {"FM sound mode 0", g2c::SET_GUI_FMTSOUND_MODE, 0, 0},
        {"a code without a stored argument", g2c::SET_GUI_RESET_SOUND, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingArgument(c.code, c.argument), c.stored) << c.name;
}

TEST(SettingValuesTest, HoursStepRoundTheTwelveHourPicker) {
    const struct Case {
        int32_t hour;
        int32_t after;
        int32_t before;
    } cases[] = {
        {1, 2, 12},
        {2, 3, 1},
        {8, 9, 7},
        {11, 12, 10},
        {12, 1, 11},
        // Outside the picker: as if it showed 12.
        {0, 1, 11},
        {13, 1, 11},
        {-4, 1, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HourAfter(c.hour), c.after) << "after " << c.hour;
        EXPECT_EQ(HourBefore(c.hour), c.before) << "before " << c.hour;
    }
}

TEST(SettingValuesTest, LevelsStopAtTheirLimits) {
    int32_t level = 9;
    EXPECT_TRUE(StepLevel(level, true));
    EXPECT_EQ(level, 10);
    EXPECT_FALSE(StepLevel(level, true));
    EXPECT_EQ(level, 10);
    level = 1;
    EXPECT_TRUE(StepLevel(level, false));
    EXPECT_EQ(level, 0);
    EXPECT_FALSE(StepLevel(level, false));
    EXPECT_EQ(level, 0);
}

} // namespace
} // namespace setting
