// Windows CE thread priorities and the one place that maps them to Win32.
//
// CE has 256 priorities, 0 the highest. CE's SetThreadPriority takes the
// eight levels below (0 time-critical ... 3 normal ... 7 idle), which are
// the CE priorities 248 to 255; CeSetThreadPriority takes the whole range,
// 0 to 247 being real-time priorities above every level (drivers' read
// threads run at 98). Win32 rejects the CE numbers (3 is not a Win32
// priority), so programs set priorities through these calls only.
#pragma once

#include <windows.h>

#include <optional>

namespace ce {

// CE's SetThreadPriority levels.
constexpr int kPriorityTimeCritical = 0;
constexpr int kPriorityHighest = 1;
constexpr int kPriorityAboveNormal = 2;
constexpr int kPriorityNormal = 3;
constexpr int kPriorityBelowNormal = 4;
constexpr int kPriorityLowest = 5;
constexpr int kPriorityAboveIdle = 6;
constexpr int kPriorityIdle = 7;

// The CE priority of level 0; level n is kLevelBase + n.
constexpr int kLevelBase = 248;
constexpr int kHighestPriority = 0;
constexpr int kLowestPriority = 255;

// The Win32 priority (THREAD_PRIORITY_*) of a CE priority 0..255, or none
// when the value is outside that range. 0..248 map to time-critical.
std::optional<int> Win32PriorityFromCe(int cePriority);

// The CE priority (248..255) whose Win32 priority is the given one, or
// none for a value that is no Win32 thread priority of the normal class.
std::optional<int> CePriorityFromWin32(int win32Priority);

// CE's SetThreadPriority: level 0..7 as above. Fails with
// ERROR_INVALID_PARAMETER for another value.
BOOL SetThreadPriority(HANDLE thread, int level);

} // namespace ce

// Sets a CE priority 0..255; fails with ERROR_INVALID_PARAMETER otherwise.
BOOL CeSetThreadPriority(HANDLE thread, int priority);

// The CE priority of the thread: the value last set through this layer
// while the thread still runs at its Win32 equivalent, else the level the
// Win32 priority corresponds to (248..255). THREAD_PRIORITY_ERROR_RETURN
// when the thread's priority cannot be read.
int CeGetThreadPriority(HANDLE thread);
