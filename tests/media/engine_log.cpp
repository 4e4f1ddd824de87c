#include "engine_log.h"

#include "ciplsim/ciplsim_control.h"

#include <gtest/gtest.h>

namespace mediatest {

namespace {

// The engine beside the test program, the one the media library loads; it
// stays loaded for the whole run, so its log outlives each object.
HMODULE Engine() {
    static HMODULE engine = LoadLibraryW(L"CiplMgr.dll");
    return engine;
}

template <typename Fn> Fn EngineExport(const char* name) {
    FARPROC proc = GetProcAddress(Engine(), name);
    if (proc == nullptr)
        ADD_FAILURE() << "CiplMgr.dll lacks " << name;
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(proc));
}

#define CIPLSIM(name) EngineExport<name##Fn>(k##name##Name)

} // namespace

void ClearEngineLog() {
    CIPLSIM(CiplSimClearLog)();
}

std::vector<std::wstring> EngineLog() {
    const int length = CIPLSIM(CiplSimGetLog)(nullptr, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    CIPLSIM(CiplSimGetLog)(&text[0], length + 1);
    text.resize(static_cast<size_t>(length));
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t end = text.find(L'\n', start);
        lines.push_back(
            text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::wstring> EngineCommands() {
    std::vector<std::wstring> commands;
    for (const std::wstring& line : EngineLog()) {
        if (line.compare(0, 6, L"event ") != 0 && line.compare(0, 7, L"notice ") != 0)
            commands.push_back(line);
    }
    return commands;
}

std::vector<std::wstring> CommandsAndNotices() {
    std::vector<std::wstring> lines;
    for (const std::wstring& line : EngineLog()) {
        if (line.compare(0, 6, L"event ") != 0)
            lines.push_back(line);
    }
    return lines;
}

int CountLines(const std::wstring& prefix) {
    int count = 0;
    for (const std::wstring& line : EngineLog())
        count += line.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return count;
}

std::vector<std::wstring> LinesFrom(const std::vector<std::wstring>& lines,
                                    const std::wstring& from) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, from.size(), from) == 0)
            return std::vector<std::wstring>(lines.begin() + static_cast<long>(i), lines.end());
    }
    return {};
}

void AppendEngineLog(const std::wstring& line) {
    CIPLSIM(CiplSimAppendLog)(line.c_str());
}

void EngineControl(const std::wstring& line) {
    EXPECT_EQ(CIPLSIM(CiplSimControl)(line.c_str()), S_OK) << "control line refused";
}

std::wstring EngineQuery(const std::wstring& command) {
    wchar_t reply[260] = {};
    if (FAILED(CIPLSIM(CiplSimQuery)(command.c_str(), reply, 260)))
        return L"(failed)";
    return reply;
}

int EngineStat(const wchar_t* name) {
    return CIPLSIM(CiplSimStat)(name);
}

} // namespace mediatest
