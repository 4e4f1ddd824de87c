// The arguments of the settings program's codes, as any program can post
// them: every value a code stores lies in its field's range (levels 0-10,
// the FM frequency in its band, flags 0 or 1, a start screen 0-3 or
// nothing), and the hour steps of the brightness periods stay on the
// 12-hour picker from any stored hour.
//
// Input: records of a code (2 bytes) and an argument (4 bytes).
#include "setting/setting_values.h"

#include "fuzz/check.h"
#include "fuzz/input.h"

namespace {

namespace g2c = ipc::gui_to_controller;

void CheckStored(ipc::Code code, int32_t argument) {
    const std::optional<int32_t> value = setting::SettingArgument(code, argument);
    switch (code) {
    case g2c::GUI_STARTMENU:
        FUZZ_CHECK(!value || (*value >= 0 && *value <= 3));
        FUZZ_CHECK(value.has_value() == (argument >= 0 && argument <= 3));
        break;
    case g2c::SET_GUI_FMT_FREQ:
        FUZZ_CHECK(value && *value >= setting::kMinFmFrequency &&
                   *value <= setting::kMaxFmFrequency);
        break;
    case g2c::SET_GUI_BRIGHT_SYS_LEVEL:
    case g2c::SET_GUI_DAYBRIGHT_LEVEL:
    case g2c::SET_GUI_NIGHTBRIGHT_LEVEL:
    case g2c::SET_GUI_SYSTEMVOLUME_LEVEL:
        FUZZ_CHECK(value && *value >= setting::kMinLevel && *value <= setting::kMaxLevel);
        break;
    default:
        FUZZ_CHECK(!value || *value == 0 || *value == 1);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    while (input.Left() > 0) {
        const ipc::Code code = input.Take<uint16_t>();
        const int32_t argument = input.Take<int32_t>();
        CheckStored(code, argument);

        const int32_t after = setting::HourAfter(argument);
        const int32_t before = setting::HourBefore(argument);
        FUZZ_CHECK(after >= 1 && after <= 12);
        FUZZ_CHECK(before >= 1 && before <= 12);

        int32_t level = setting::ClampLevel(argument);
        setting::StepLevel(level, (code & 1) != 0);
        FUZZ_CHECK(level >= setting::kMinLevel && level <= setting::kMaxLevel);
    }
    return 0;
}
