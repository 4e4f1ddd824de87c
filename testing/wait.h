// Bounded waits for tests. Each keeps the test's own windows answering
// while it waits (a wait that does not pump deadlocks on a SendMessage to
// one of them), and gives up after its limit instead of hoping a fixed
// sleep was long enough.
#pragma once

#include <windows.h>

#include <functional>

namespace test_support {

// The limit most waits of the tests use: long enough for a program to
// start under a loaded machine.
constexpr DWORD kLimitMs = 10000;
// GetTickCount moves in steps of about 16 ms; timings are compared with
// this much slack.
constexpr DWORD kTickStepMs = 20;

// Polls `condition` every 20 ms, handling this thread's messages
// meanwhile, for at most `limitMs`; the condition's last value.
bool WaitFor(const std::function<bool()>& condition, DWORD limitMs = kLimitMs);

// Handles this thread's messages for `ms`: a pause that keeps the test's
// windows answering.
void PumpFor(DWORD ms);

HWND WaitForWindow(const wchar_t* title, DWORD limitMs = kLimitMs);
bool WaitUntilGone(const wchar_t* title, DWORD limitMs = kLimitMs);
// A window is found by its title as soon as it is created, before its
// program shows it; this waits for the showing too.
bool WaitUntilVisible(HWND window, DWORD limitMs = kLimitMs);

} // namespace test_support
