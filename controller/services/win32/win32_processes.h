// Process start with CE command lines and process end on the real system.
// The programs the controller starts end with it: on the unit it never
// ends, here a test or the user ends it and expects nothing it started to
// stay. They join a job that ends its processes when its last handle, the
// controller's, closes.
#pragma once

#include "services/processes.h"

#include <windows.h>

#include <memory>
#include <string>

namespace controller {

class Win32Processes : public Processes {
  public:
    // How long a start waits at most for the program's window.
    static constexpr DWORD kWindowReadyLimitMs = 5000;

    Win32Processes() = default;
    ~Win32Processes() override;
    Win32Processes(const Win32Processes&) = delete;
    Win32Processes& operator=(const Win32Processes&) = delete;

    bool Launch(const wchar_t* image, const wchar_t* arguments) override;
    void WaitForStart(const wchar_t* windowTitle, uint32_t waitMs) override;
    void LaunchAside(const wchar_t* image, const wchar_t* arguments) override;
    bool AwaitLaunchAside() override;
    bool EndProcessOf(const wchar_t* title, uint32_t exitCode) override;
    bool CloseAndAwaitEnd(const wchar_t* title, const std::function<void()>& close,
                          uint32_t limitMs) override;

  private:
    // A start made on a thread of its own: what it starts, the job it
    // joins, and what came of it, read once the thread has ended.
    struct AsideStart {
        std::wstring image;
        std::wstring arguments;
        HANDLE job = nullptr;
        bool started = false;
        DWORD startError = 0;
        DWORD joinError = 0;
    };
    static DWORD WINAPI RunAsideStart(void* start);

    // The job a program started from `image` joins; nullptr for none.
    HANDLE JobFor(const wchar_t* image);
    void JoinProgramJob(HANDLE process, const wchar_t* image);
    void ForgetLastStart();

    HANDLE m_programJob = nullptr;
    std::unique_ptr<AsideStart> m_aside;
    HANDLE m_asideThread = nullptr;
    // The last start, until it is waited for or the next one: its process
    // (no thread handle) and when it was asked for.
    PROCESS_INFORMATION m_lastStart = {};
    uint64_t m_lastStartAskedAt = 0;
};

} // namespace controller
