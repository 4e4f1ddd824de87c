#include "setting_requests.h"

#include "common/message_codes.h"

#include <climits>
#include <cstdlib>

namespace standin {

namespace g2c = ipc::gui_to_controller;

namespace {

constexpr uint32_t kCodes[] = {
    g2c::SETTING_TO_NAVIGATION,
    g2c::SETTING_TO_PHOTO,
    g2c::SETTING_TO_DMB,
    g2c::SETTING_TO_MAINSCREEN,
    g2c::SETTING_TO_MOVIE,
    g2c::SETTING_TO_MUSIC,
    g2c::SETTING_INCREASE_SYSTEMVOLUME,
    g2c::SETTING_DEINCREASE_SYSTEMVOLUME,
    g2c::SET_GUI_INIT,
    g2c::SET_GUI_CONFIG,
    g2c::GUI_STARTMENU,
    g2c::GUI_WARNSCREEN,
    g2c::GUI_SCRSAVER,
    g2c::GUI_REVGUIDE,
    g2c::GUI_BRIGHT_SYS_INC,
    g2c::GUI_BRIGHT_SYS_DEC,
    g2c::SET_GUI_BRIGHT_MODE,
    g2c::SET_GUI_AMHOUR_DEC,
    g2c::SET_GUI_AMHOUR_INC,
    g2c::SET_GUI_PMHOUR_DEC,
    g2c::SET_GUI_PMHOUR_INC,
    g2c::SET_GUI_DAYBRIGHT_INC,
    g2c::SET_GUI_DAYBRIGHT_DEC,
    g2c::SET_GUI_NIGHTBRIGHT_INC,
    g2c::SET_GUI_NIGHTBRIGHT_DEC,
    g2c::SET_GUI_MULTISOUND_MODE,
    g2c::SET_GUI_FMT_MODE,
    g2c::SET_GUI_FMT_FREQ,
    g2c::SET_GUI_FMTSOUND_MODE,
    g2c::SET_GUI_SD_USAGE,
    g2c::SET_GUI_POPUP_7,
    g2c::SET_GUI_RESET_SCREEN,
    g2c::SET_GUI_RESET_BRIGHTNESS,
    g2c::SET_GUI_RESET_SOUND,
    g2c::SET_GUI_RESET_ALL,
    g2c::SET_GUI_BRIGHT_SYS_LEVEL,
    g2c::SET_GUI_DAYBRIGHT_LEVEL,
    g2c::SET_GUI_NIGHTBRIGHT_LEVEL,
    g2c::SET_GUI_SYSTEMVOLUME_LEVEL,
    g2c::SET_GUI_FACTORY_MODE,
    g2c::SET_GUI_CLOSE,
    g2c::SET_GUI_CALIBRATE_TOUCH,
    g2c::SET_GUI_SPEED_VOLUME,
    g2c::SET_GUI_TRIP_MODE,
    g2c::SET_GUI_TRIP_MENU,
};

// A whole decimal number within [low, high].
std::optional<long long> Number(const std::string& word, long long low, long long high) {
    if (word.empty() || word.size() > 12)
        return std::nullopt;
    size_t at = word[0] == '-' || word[0] == '+' ? 1 : 0;
    if (at == word.size())
        return std::nullopt;
    for (size_t i = at; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return std::nullopt;
    }
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

bool IsSettingProgramCode(uint32_t code) {
    for (uint32_t known : kCodes) {
        if (known == code)
            return true;
    }
    return false;
}

std::optional<SettingRequest> ParseSettingRequest(const std::vector<std::string>& words) {
    if (words.size() < 2 || words.size() > 3 || words[0] != "send")
        return std::nullopt;
    if (words[1].empty() || words[1][0] == '-' || words[1][0] == '+')
        return std::nullopt;
    const auto code = Number(words[1], 0, UINT32_MAX);
    if (!code || !IsSettingProgramCode(static_cast<uint32_t>(*code)))
        return std::nullopt;
    int32_t argument = 0;
    if (words.size() == 3) {
        const auto value = Number(words[2], INT32_MIN, INT32_MAX);
        if (!value)
            return std::nullopt;
        argument = static_cast<int32_t>(*value);
    }
    return SettingRequest{static_cast<uint32_t>(*code), argument};
}

std::vector<std::string> AnswersIn(const std::vector<std::string>& lines, size_t from) {
    static const std::string kPrefix = "answer ";
    std::vector<std::string> answers;
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].compare(0, kPrefix.size(), kPrefix) == 0)
            answers.push_back(lines[i].substr(kPrefix.size()));
    }
    return answers;
}

} // namespace standin
