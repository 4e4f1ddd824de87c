// The simulated engine's log and controls, as the tests read and drive them.
#pragma once

#include <string>
#include <vector>

namespace mediatest {

void ClearEngineLog();
// Every line of the engine's log.
std::vector<std::wstring> EngineLog();
// The lines that are commands and manager calls, without the engine's
// event deliveries.
std::vector<std::wstring> EngineCommands();
// Commands, manager calls and the owner's notices, in the order of the
// thread that runs the library; the engine's event deliveries, which its
// own thread logs, are left out.
std::vector<std::wstring> CommandsAndNotices();
// How many log lines start with prefix.
int CountLines(const std::wstring& prefix);
// Lines from the first that starts with `from` on.
std::vector<std::wstring> LinesFrom(const std::vector<std::wstring>& lines,
                                    const std::wstring& from);
void AppendEngineLog(const std::wstring& line);
// Applies a control line; the test fails when the engine refuses it.
void EngineControl(const std::wstring& line);
std::wstring EngineQuery(const std::wstring& command);
int EngineStat(const wchar_t* name);

} // namespace mediatest
