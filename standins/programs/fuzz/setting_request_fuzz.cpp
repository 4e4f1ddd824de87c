// SettingTool's command line, as a person types it: a request is accepted
// only for a code the settings program sends, and its numbers read back as
// the words that gave them.
//
// Input: words separated by zero bytes.
#include "setting_requests.h"

#include "fuzz/check.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back().push_back(static_cast<char>(data[i]));
    }
    const auto request = standin::ParseSettingRequest(words);
    if (!request)
        return 0;
    FUZZ_CHECK(standin::IsSettingProgramCode(request->code));
    FUZZ_CHECK(words[0] == "send");
    FUZZ_CHECK(std::stoll(words[1]) == static_cast<long long>(request->code));
    if (words.size() == 3)
        FUZZ_CHECK(std::stoll(words[2]) == request->argument);
    else
        FUZZ_CHECK(request->argument == 0);
    return 0;
}
