#include <ce/debug.h>

#include "debug_log_file.h"
#include "utf8.h"

#include <cstdarg>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Microsoft's formatting (msvcrt's _vsnwprintf), where %s in a wide format
// is a wide string as on CE; mingw's C99 printf would read it as narrow.
std::wstring FormatDebugText(const wchar_t* format, va_list args) {
    va_list counting;
    va_copy(counting, args);
    const int length = _vscwprintf(format, counting);
    va_end(counting);
    if (length <= 0)
        return std::wstring();
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
    const int written = _vsnwprintf(buffer.data(), buffer.size(), format, args);
    if (written < 0)
        return std::wstring();
    return std::wstring(buffer.data(), static_cast<size_t>(written));
}

void WriteToStderr(const std::string& utf8) {
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (err == nullptr || err == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(err, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

} // namespace

void NKDbgPrintfW(LPCWSTR format, ...) {
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, format);
    const std::wstring text = FormatDebugText(format, args);
    va_end(args);
    if (text.empty())
        return;

    if (IsDebuggerPresent())
        OutputDebugStringW(text.c_str());
    const std::string utf8 = ce::detail::ToUtf8(text);
    WriteToStderr(utf8);
    ce::detail::AppendToDebugLog(utf8);
}
