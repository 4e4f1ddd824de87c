// A process must not end while one of its threads is still starting.
//
// Wine 8.0 (i386) ends the other threads of a process that exits with a
// signal whose handler loads the thread's saved GS selector; a thread
// caught before Wine saved it (between its creation and its first
// instruction of Windows code) loads 0, faults in the C library, faults
// again in the fault handler, and the whole process dies of SIGSEGV after
// its program had finished. GoogleTest starts such a thread for every
// thread that reports results, and a program that starts a worker shortly
// before it ends meets the same.
//
// The loader tells this library of every thread's start and end; before
// the process ends, its exit path waits until every other thread of the
// process has started or ended.
#pragma once

#include <windows.h>

namespace threads {

// Waits, at most `timeoutMs`, until no other thread of this process is
// still starting. False when one still was at the limit (a thread created
// suspended and never resumed never starts), or the process's threads
// could not be listed.
bool AwaitStartingThreads(DWORD timeoutMs);

// How long an exit path waits: a started thread reaches its first
// instruction within milliseconds, seconds on a loaded machine.
constexpr DWORD kExitWaitMs = 5000;

} // namespace threads
