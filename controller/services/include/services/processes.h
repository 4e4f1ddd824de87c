// Starting and ending the other programs.
#pragma once

#include <cstdint>
#include <functional>

namespace controller {

class Processes {
  public:
    virtual ~Processes() = default;

    // Starts a program with a CE command line (arguments only); returns
    // whether the process was created, as soon as it is. No handle is kept
    // beyond the wait for this start.
    virtual bool Launch(const wchar_t* image, const wchar_t* arguments) = 0;
    // The wait after the last successful Launch: until `waitMs` have passed
    // since that start was asked for and, with a window title, until the
    // program has opened that window (with a bound), whichever is later.
    // The wait the unit gives a program runs while the program starts, as
    // on the unit; a program starts slower here than there, and only a
    // start slower than its wait makes the wait longer.
    virtual void WaitForStart(const wchar_t* windowTitle, uint32_t waitMs) = 0;
    // Starts a program that nothing waits for beside what the caller does
    // next: its process is created on a thread of its own (tens of
    // milliseconds here), while the caller goes on, for example with the
    // next start and its wait. One at a time: AwaitLaunchAside returns
    // whether that process was created, once it has been.
    virtual void LaunchAside(const wchar_t* image, const wchar_t* arguments) = 0;
    virtual bool AwaitLaunchAside() = 0;
    // Ends the process that owns the window with this title; returns
    // whether one was ended.
    virtual bool EndProcessOf(const wchar_t* title, uint32_t exitCode) = 0;
    // Runs `close` (a close request to the program whose window has this
    // title) and waits, at most `limitMs`, until that program's process has
    // ended: a program may still write its files after its window is gone.
    // Messages other programs send to this thread meanwhile are answered,
    // so a program that asks the controller something while it closes is
    // not held up. True when the process ended, or when no window with the
    // title was there.
    virtual bool CloseAndAwaitEnd(const wchar_t* title, const std::function<void()>& close,
                                  uint32_t limitMs) = 0;
};

} // namespace controller
