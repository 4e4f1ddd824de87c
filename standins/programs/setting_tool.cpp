// SettingTool: makes the running settings stand-in send one of the
// settings program's codes, and prints the controller's answers it
// recorded (setting_requests.h).
//
//   SettingTool send CODE [ARGUMENT]
//   SettingTool answers
#include "setting_requests.h"

#include "common/window_titles.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// How long `send` waits for the answers to come in.
constexpr DWORD kAnswerWaitMs = 1000;

int Usage() {
    std::fprintf(stderr, "usage: SettingTool send CODE [ARGUMENT] | answers\n"
                         "  CODE is a code the settings program sends (78 to 140, 241 to 254)\n");
    return 2;
}

std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    FILE* file = _wfopen(standin::kSettingLog, L"rb");
    if (file == nullptr)
        return lines;
    std::string line;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(static_cast<char>(c));
        }
    }
    std::fclose(file);
    return lines;
}

void PrintAnswers(const std::vector<std::string>& answers) {
    for (const std::string& answer : answers)
        std::printf("answer %s\n", answer.c_str());
}

int Send(const standin::SettingRequest& request) {
    HWND setting = FindWindowW(nullptr, ipc::title::SETTING);
    const UINT message = RegisterWindowMessageW(standin::kSettingSendMessage);
    if (setting == nullptr || message == 0) {
        std::fprintf(stderr, "the settings program is not running\n");
        return 1;
    }
    const size_t before = LogLines().size();
    if (!PostMessageW(setting, message, request.code, request.argument)) {
        std::fprintf(stderr, "the settings program cannot be reached\n");
        return 1;
    }
    std::printf("sent %lu %ld\n", static_cast<unsigned long>(request.code),
                static_cast<long>(request.argument));
    // The answers come as the controller handles the code; what came in
    // the wait is printed.
    Sleep(kAnswerWaitMs);
    const std::vector<std::string> answers = standin::AnswersIn(LogLines(), before);
    if (answers.empty())
        std::printf("no answer\n");
    PrintAnswers(answers);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 1 && words[0] == "answers") {
        PrintAnswers(standin::AnswersIn(LogLines()));
        return 0;
    }
    if (const auto request = standin::ParseSettingRequest(words))
        return Send(*request);
    return Usage();
}
