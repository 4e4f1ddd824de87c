#include "testing/logs.h"

#include "testing/files.h"
#include "testing/wait.h"

namespace test_support {

namespace {

std::wstring LogPath(const std::wstring& imageName) {
    return L"\\TEMP\\" + imageName + L".log";
}

} // namespace

std::vector<std::string> LogLines(const std::wstring& imageName) {
    std::vector<std::string> lines;
    const std::string text = ReadFileText(LogPath(imageName));
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void ClearLog(const std::wstring& imageName) {
    DeleteFileW(LogPath(imageName).c_str());
}

bool LogHas(const std::wstring& imageName, const std::string& line) {
    for (const std::string& logged : LogLines(imageName)) {
        if (logged == line)
            return true;
    }
    return false;
}

bool WaitForLogLine(const std::wstring& imageName, const std::string& line, DWORD limitMs) {
    return WaitFor([&] { return LogHas(imageName, line); }, limitMs);
}

} // namespace test_support
