#include "setting/setting_values.h"

#include "common/settings_record.h"

namespace setting {

namespace g2c = ipc::gui_to_controller;

namespace {

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

} // namespace

int32_t ClampLevel(int32_t value) {
    return Clamp(value, kMinLevel, kMaxLevel);
}

int32_t ClampFmFrequency(int32_t value) {
    return Clamp(value, kMinFmFrequency, kMaxFmFrequency);
}

std::optional<int32_t> SettingArgument(ipc::Code code, int32_t argument) {
    switch (code) {
    case g2c::GUI_STARTMENU:
        if (argument >= ipc::kStartMainMenu && argument <= ipc::kStartMusic)
            return argument;
        return std::nullopt;
    // On only for 1.
    case g2c::GUI_WARNSCREEN:
    case g2c::GUI_SCRSAVER:
    case g2c::GUI_REVGUIDE:
    case g2c::SET_GUI_BRIGHT_MODE:
    case g2c::SET_GUI_FMT_MODE:
    case g2c::SET_GUI_TRIP_MODE:
        return argument == 1 ? 1 : 0;
    // On for anything but 0.
    case g2c::SET_GUI_MULTISOUND_MODE:
    case g2c::SET_GUI_FMTSOUND_MODE:
        return argument != 0 ? 1 : 0;
    case g2c::SET_GUI_FMT_FREQ:
        return ClampFmFrequency(argument);
    case g2c::SET_GUI_BRIGHT_SYS_LEVEL:
    case g2c::SET_GUI_DAYBRIGHT_LEVEL:
    case g2c::SET_GUI_NIGHTBRIGHT_LEVEL:
    case g2c::SET_GUI_SYSTEMVOLUME_LEVEL:
        return ClampLevel(argument);
    default:
        return std::nullopt;
    }
}

int32_t HourAfter(int32_t hour) {
    return hour >= 1 && hour < 12 ? hour + 1 : 1;
}

int32_t HourBefore(int32_t hour) {
    if (hour == 1)
        return 12;
    return hour > 1 && hour <= 12 ? hour - 1 : 11;
}

bool StepLevel(int32_t& level, bool up) {
    if (up ? level >= kMaxLevel : level <= kMinLevel)
        return false;
    level += up ? 1 : -1;
    return true;
}

} // namespace setting
