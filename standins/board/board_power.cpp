// BoardPower: the unit's power and reset line. It boots the unit as the
// board does when it is powered on, by starting the controller, and keeps
// every program the unit then starts in one job. When a program asks the
// board to reset the system (the board library's ResetSystem pulls the
// reset line), every program of the unit ends and BoardPower exits with
// code 3, so that whoever powers the unit boots it again; when the last
// program of the unit has ended by itself, it exits with 0.
//
//   BoardPower [image [arguments]]   the program to boot and its CE command
//                                    line, by default
//                                    \ResidentFlash\System\Controller.exe
//
// Exit codes: 0 the unit ended, 1 it could not be booted, 3 it was reset.
// Its own lines go to standard error, beside the programs' debug lines.
#include "board_state.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr const wchar_t* kController = L"\\ResidentFlash\\System\\Controller.exe";
constexpr int kExitEnded = 0;
constexpr int kExitNoBoot = 1;
constexpr int kExitReset = 3;
// How often the job is asked whether any program of the unit is left.
constexpr DWORD kPollMs = 250;
// How long the programs may take to go after a reset.
constexpr DWORD kEndLimitMs = 10000;

void Say(const char* format, const std::wstring& text = std::wstring()) {
    std::fprintf(stderr, "BoardPower: ");
    std::fprintf(stderr, format, text.c_str());
    std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

class UnitJob {
  public:
    UnitJob() : m_job(CreateJobObjectW(nullptr, nullptr)) {
        if (m_job == nullptr)
            return;
        // Should BoardPower itself end, nothing of the unit is left behind.
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &limits,
                                     sizeof limits)) {
            CloseHandle(m_job);
            m_job = nullptr;
        }
    }
    ~UnitJob() {
        if (m_job != nullptr)
            CloseHandle(m_job);
    }
    UnitJob(const UnitJob&) = delete;
    UnitJob& operator=(const UnitJob&) = delete;

    bool Made() const { return m_job != nullptr; }

    // Starts the image, inside the job from its first instruction on.
    bool Boot(const std::wstring& image, const std::wstring& arguments) {
        std::wstring commandLine = L"\"" + image + L"\"";
        if (!arguments.empty())
            commandLine += L" " + arguments;
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        if (!CreateProcessW(image.c_str(), &commandLine[0], nullptr, nullptr, FALSE,
                            CREATE_SUSPENDED, nullptr, nullptr, &startup, &process))
            return false;
        const bool inJob = AssignProcessToJobObject(m_job, process.hProcess) != 0;
        if (inJob)
            ResumeThread(process.hThread);
        else
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return inJob;
    }

    // Whether a program of the unit still runs; when the job cannot tell,
    // the unit is taken to run on.
    bool AnyRunning() const {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
        if (!QueryInformationJobObject(m_job, JobObjectBasicAccountingInformation, &accounting,
                                       sizeof accounting, nullptr))
            return true;
        return accounting.ActiveProcesses != 0;
    }

    // Ends every program of the unit; true when all went in time.
    bool EndAll() {
        TerminateJobObject(m_job, 1);
        for (DWORD waited = 0; waited < kEndLimitMs; waited += kPollMs) {
            if (!AnyRunning())
                return true;
            Sleep(kPollMs);
        }
        return !AnyRunning();
    }

  private:
    HANDLE m_job;
};

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring image = argc > 1 ? argv[1] : kController;
    std::wstring arguments;
    for (int i = 2; i < argc; ++i)
        arguments += (i > 2 ? L" " : L"") + std::wstring(argv[i]);
    // Auto-reset: one pull restarts the unit once.
    HANDLE resetLine = CreateEventW(nullptr, FALSE, FALSE, board::kResetLineName);
    if (resetLine == nullptr) {
        Say("the reset line cannot be made");
        return kExitNoBoot;
    }
    // The virtual desktop's own program starts with the first window of
    // the desktop: made here, it runs outside the unit's job, so a reset
    // never takes the screen down with the unit (Wine closes a desktop no
    // program uses and starts it again for the next).
    GetDesktopWindow();
    UnitJob unit;
    if (!unit.Made() || !unit.Boot(image, arguments)) {
        Say("%ls cannot be started", image);
        CloseHandle(resetLine);
        return kExitNoBoot;
    }
    Say("booted %ls", image);

    int exitCode = kExitEnded;
    for (;;) {
        if (WaitForSingleObject(resetLine, kPollMs) == WAIT_OBJECT_0) {
            Say("the system is reset: every program of the unit ends");
            if (!unit.EndAll())
                Say("a program of the unit did not end in time");
            exitCode = kExitReset;
            break;
        }
        if (!unit.AnyRunning()) {
            Say("the last program of the unit has ended");
            break;
        }
    }
    CloseHandle(resetLine);
    return exitCode;
}
