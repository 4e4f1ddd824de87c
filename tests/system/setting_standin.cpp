#include "setting_standin.h"

#include "setting_requests.h"

#include "common/message_codes.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/wait.h"

#include <algorithm>
#include <cstring>

namespace system_test {

namespace {

const wchar_t kLogName[] = L"Setting";

} // namespace

SettingStandin::SettingStandin()
    : m_sendMessage(RegisterWindowMessageW(standin::kSettingSendMessage)) {}

bool SettingStandin::Send(uint32_t code, int32_t argument) {
    HWND setting = FindWindowW(nullptr, ipc::title::SETTING);
    if (setting == nullptr || m_sendMessage == 0)
        return false;
    MarkAnswers();
    return PostMessageW(setting, m_sendMessage, code, argument) != 0;
}

void SettingStandin::MarkAnswers() {
    m_sentAt = test_support::LogLines(kLogName).size();
}

std::vector<std::string> SettingStandin::AnswersSinceSend() const {
    return standin::AnswersIn(test_support::LogLines(kLogName), m_sentAt);
}

bool SettingStandin::WaitForAnswer(uint32_t code, int32_t value, DWORD limitMs) const {
    const std::string answer = std::to_string(code) + " " + std::to_string(value);
    return test_support::WaitFor(
        [&] {
            const std::vector<std::string> answers = AnswersSinceSend();
            return std::find(answers.begin(), answers.end(), answer) != answers.end();
        },
        limitMs);
}

bool SettingStandin::Settle(DWORD limitMs) {
    HWND setting = FindWindowW(nullptr, ipc::title::SETTING);
    const size_t from = test_support::LogLines(kLogName).size();
    if (setting == nullptr ||
        !PostMessageW(setting, m_sendMessage, ipc::gui_to_controller::SET_GUI_SD_USAGE, 0))
        return false;
    const std::string prefix =
        std::to_string(ipc::controller_to_gui::CONTROLLER_2_SETTING_SD_USAGE) + " ";
    return test_support::WaitFor(
        [&] {
            for (const std::string& answer :
                 standin::AnswersIn(test_support::LogLines(kLogName), from)) {
                if (answer.compare(0, prefix.size(), prefix) == 0)
                    return true;
            }
            return false;
        },
        limitMs);
}

size_t SettingStandin::CountInLog(const std::string& line) const {
    const std::vector<std::string> lines = test_support::LogLines(kLogName);
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

std::optional<ipc::SettingsRecord> StoredSettings() {
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(storage::kConfigFile);
    if (bytes.size() != ipc::kSettingsRecordSize)
        return std::nullopt;
    ipc::SettingsRecord record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

} // namespace system_test
