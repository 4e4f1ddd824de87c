// The running unit's settings program, the stand-in: what a test sends
// through it and the controller's answers it recorded, and the settings
// file the controller writes.
#pragma once

#include "common/settings_record.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace system_test {

class SettingStandin {
  public:
    SettingStandin();

    // The stand-in sends the code with its argument to the controller.
    bool Send(uint32_t code, int32_t argument);
    // Answers from now on count as answers since a send, for codes sent by
    // other means.
    void MarkAnswers();
    // The answers recorded since the last Send, as "<code> <value>".
    std::vector<std::string> AnswersSinceSend() const;
    // Waits until this answer came after the last Send.
    bool WaitForAnswer(uint32_t code, int32_t value, DWORD limitMs) const;
    // Sends a code that is always answered and waits for its answer: the
    // controller has then handled every code sent before. Its answer counts
    // among the answers since the last Send.
    bool Settle(DWORD limitMs);
    // How often a line is in the stand-in's log.
    size_t CountInLog(const std::string& line) const;

  private:
    UINT m_sendMessage = 0;
    size_t m_sentAt = 0;
};

// The settings file as the controller last wrote it; nothing when it is
// not a whole record.
std::optional<ipc::SettingsRecord> StoredSettings();

} // namespace system_test
