// The logs the stand-ins and the programs under test write,
// "\TEMP\<name>.log", read as lines.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace test_support {

std::vector<std::string> LogLines(const std::wstring& name);
void ClearLog(const std::wstring& name);
bool LogHas(const std::wstring& name, const std::string& line);
bool WaitForLogLine(const std::wstring& name, const std::string& line, DWORD limitMs);

} // namespace test_support
