#include "unit_run.h"

#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <program_test_support.h>

#include "testing/pixels.h"
#include "testing/wait.h"

#include <winternl.h>

#include <cstdio>

namespace system_test {

const wchar_t kControllerImage[] = L"D:\\ResidentFlash\\System\\Controller.exe";

namespace {

constexpr DWORD kEndLimitMs = 10000;
const wchar_t kDebugLogVariable[] = L"HEADUNIT_DEBUG_LOG";

std::string ReadWhole(const std::wstring& path) {
    std::string text;
    FILE* file = _wfopen(path.c_str(), L"rb");
    if (file == nullptr)
        return text;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

// A scenario is registered for the stand-in receiver already.
bool ReceiverScenarioRegistered() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, receiver_standin::kReceiverDriver.key, 0, KEY_QUERY_VALUE,
                      &key) != ERROR_SUCCESS)
        return false;
    const bool registered =
        RegQueryValueExW(key, L"Scenario", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(key);
    return registered;
}

} // namespace

UnitRun::UnitRun(std::wstring debugLog) : m_debugLog(std::move(debugLog)) {}

UnitRun::~UnitRun() {
    End();
}

bool UnitRun::Start() {
    if (m_controller != nullptr)
        return false;
    DeleteFileW(m_debugLog.c_str());
    // The virtual desktop's own program starts with the desktop's first
    // window (Wine closes a desktop no program uses); made here it runs
    // outside the job, so ending the run never takes the screen down.
    GetDesktopWindow();
    // The device's own broadcast, unless the test brings one of its own.
    if (!ReceiverScenarioRegistered()) {
        m_receiver = std::make_unique<receiver_standin::ScopedReceiverDriver>();
        if (!m_receiver->registered())
            return false;
    }
    m_job = CreateJobObjectW(nullptr, nullptr);
    if (m_job == nullptr)
        return false;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits,
                                 sizeof limits)) {
        CloseHandle(m_job);
        m_job = nullptr;
        return false;
    }

    // The children inherit the variable, so one log holds every program.
    SetEnvironmentVariableW(kDebugLogVariable, m_debugLog.c_str());
    std::wstring commandLine = L"\"" + std::wstring(kControllerImage) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // Suspended until it is in the job, so nothing it starts escapes it.
    const BOOL created = CreateProcessW(kControllerImage, &commandLine[0], nullptr, nullptr, FALSE,
                                        CREATE_SUSPENDED, nullptr, L"D:\\", &startup, &process);
    SetEnvironmentVariableW(kDebugLogVariable, nullptr);
    if (!created)
        return false;
    if (!AssignProcessToJobObject(m_job, process.hProcess)) {
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return false;
    }
    ResumeThread(process.hThread);
    CloseHandle(process.hThread);
    m_controller = process.hProcess;
    return true;
}

bool UnitRun::End() {
    if (m_job == nullptr)
        return true;
    TerminateJobObject(m_job, 1);
    if (m_controller != nullptr)
        WaitForSingleObject(m_controller, kEndLimitMs);
    const bool gone = test_support::WaitFor(
        [] {
            for (const wchar_t* title : UnitWindowTitles()) {
                if (FindWindowW(nullptr, title) != nullptr)
                    return false;
            }
            return true;
        },
        kEndLimitMs);
    if (m_controller != nullptr)
        CloseHandle(m_controller);
    CloseHandle(m_job);
    m_controller = nullptr;
    m_job = nullptr;
    m_receiver.reset();
    return gone;
}

std::optional<DWORD> UnitRun::WaitForControllerExit(DWORD limitMs) {
    if (m_controller == nullptr)
        return std::nullopt;
    if (!test_support::WaitFor(
            [this] { return WaitForSingleObject(m_controller, 0) == WAIT_OBJECT_0; }, limitMs))
        return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(m_controller, &code))
        return std::nullopt;
    return code;
}

std::vector<DWORD> UnitRun::ProcessIds() const {
    if (m_job == nullptr)
        return {};
    // Room for far more processes than the unit ever runs.
    constexpr DWORD kRoom = 256;
    std::vector<uint8_t> buffer(sizeof(JOBOBJECT_BASIC_PROCESS_ID_LIST) +
                                kRoom * sizeof(ULONG_PTR));
    auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer.data());
    if (!QueryInformationJobObject(m_job, JobObjectBasicProcessIdList, list,
                                   static_cast<DWORD>(buffer.size()), nullptr))
        return {};
    std::vector<DWORD> ids;
    for (DWORD i = 0; i < list->NumberOfProcessIdsInList; ++i)
        ids.push_back(static_cast<DWORD>(list->ProcessIdList[i]));
    return ids;
}

std::string UnitRun::DebugLog() const {
    return ReadWhole(m_debugLog);
}

size_t UnitRun::CountInLog(const std::string& text) const {
    const std::string log = DebugLog();
    size_t count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}

const std::vector<const wchar_t*>& UnitWindowTitles() {
    namespace t = ipc::title;
    static const std::vector<const wchar_t*> titles = {
        t::CONTROLLER,  t::MAINSCREEN, t::MUSIC,        t::MOVIE,     t::PHOTO,    t::DMB,
        t::TELMO,       t::SWIFTBAR,   t::POPUP,        t::TPEGSHELL, t::REVGUIDE, t::SETTING,
        t::SCREENSAVER, t::UPGRADE,    t::TPEG_DECODER, t::NAVIGATION};
    return titles;
}

bool IsShown(const wchar_t* title) {
    HWND window = FindWindowW(nullptr, title);
    return window != nullptr && IsWindowVisible(window);
}

bool Tap(HWND window, int x, int y) {
    const LPARAM at = MAKELPARAM(x, y);
    return PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at) &&
           PostMessageW(window, WM_LBUTTONUP, 0, at);
}

std::wstring CommandLineOf(HWND window) {
    DWORD processId = 0;
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0)
        return {};
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    if (process == nullptr)
        return {};
    // The command line lives in the process's parameters, which its PEB
    // points to; both are read from the other process's memory.
    std::wstring commandLine;
    PROCESS_BASIC_INFORMATION basic = {};
    PEB peb = {};
    RTL_USER_PROCESS_PARAMETERS parameters = {};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  nullptr) == 0 &&
        ReadProcessMemory(process, basic.PebBaseAddress, &peb, sizeof peb, nullptr) &&
        ReadProcessMemory(process, peb.ProcessParameters, &parameters, sizeof parameters,
                          nullptr)) {
        commandLine.resize(parameters.CommandLine.Length / sizeof(wchar_t));
        if (!ReadProcessMemory(process, parameters.CommandLine.Buffer, &commandLine[0],
                               parameters.CommandLine.Length, nullptr))
            commandLine.clear();
    }
    CloseHandle(process);
    return commandLine;
}

void EmptyDataStorage() {
    const std::wstring folder = std::wstring(L"D:") + storage::kDataDir + L"\\";
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        // FindFirstFileW returns . and .. on Win32; folders are left alone.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

TakenOut::TakenOut(std::wstring root) : m_root(std::move(root)) {
    m_out = MoveFileW(m_root.c_str(), Away(m_root).c_str()) != 0;
}

bool TakenOut::PutBack() {
    if (m_out && MoveFileW(Away(m_root).c_str(), m_root.c_str()))
        m_out = false;
    return !m_out;
}

void RestoreRoot(const wchar_t* root) {
    if (GetFileAttributesW(root) == INVALID_FILE_ATTRIBUTES)
        MoveFileW(TakenOut::Away(root).c_str(), root);
}

HWND StartToMainMenu(UnitRun& unit, DWORD limitMs) {
    if (!unit.Start() ||
        !test_support::WaitFor([] { return IsShown(ipc::title::MAINSCREEN); }, limitMs))
        return nullptr;
    return FindWindowExW(FindWindowW(nullptr, ipc::title::MAINSCREEN), nullptr, nullptr,
                         L"ViewWindow");
}

std::string SaveScreen(const char* name) {
    const std::string path = std::string("\\TEMP\\") + name + ".bmp";
    return test_support::SaveScreenBitmap(std::wstring(path.begin(), path.end())) ? path
                                                                                  : "(not saved)";
}

} // namespace system_test
