// How a test or a person makes the settings stand-in send one of the
// settings program's codes: the registered message kSettingSendMessage,
// posted to "SETTING_WINDOW" with the code in wParam and its argument in
// lParam. The stand-in logs "send <code> <argument>" and posts the code to
// the controller as the settings program does; every answer of the
// controller is logged as "answer <code> <value>" (and, as every
// "CONTROLLER_TO_GUI_MSG", as "c2g <wParam> <lParam>").
//
// SettingTool.exe does this from a command line:
//   SettingTool send CODE [ARGUMENT]   send the code (argument 0 by default)
//                                      and print the answers of the next second
//   SettingTool answers                print every answer recorded so far
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

constexpr const wchar_t* kSettingSendMessage = L"HEADUNIT_SETTING_SEND";
// The stand-in's log, below the device root.
constexpr const wchar_t* kSettingLog = L"\\TEMP\\Setting.log";

// The codes the settings program sends: its settings, its screen switches
// and its leaving.
bool IsSettingProgramCode(uint32_t code);

struct SettingRequest {
    uint32_t code;
    int32_t argument;
};

// "send CODE [ARGUMENT]" with decimal numbers (a sign allowed on the
// argument); nothing for anything else, a code the settings program does
// not send or a number out of range.
std::optional<SettingRequest> ParseSettingRequest(const std::vector<std::string>& words);

// The answers among the stand-in's log lines, from the line `from` on, as
// "<code> <value>".
std::vector<std::string> AnswersIn(const std::vector<std::string>& lines, size_t from = 0);

} // namespace standin
