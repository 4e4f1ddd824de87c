// The test side of the simulated media engine "CiplMgr.dll": exports that
// only tests and tools call, beside the engine's own CoCreateCiplManager.
//
// Control lines (CiplSimControl, or the environment variable
// CIPLSIM_CONTROL with lines separated by ';'):
//   speed <factor>           the media clock runs <factor> times real time
//   fail <command> [hresult] commands whose text starts with <command> fail
//                            (default E_FAIL); "fail OpenSession" and the
//                            other manager calls by name likewise
//   openflag <n>             "open file" succeeds but sets the out value n
//   cdevice <n>              the answer to "get cdevice"
//   volumerange <min> <max> <step>
//   reply <command>|<text>   the reply to exactly <command>; in <text>, \t,
//                            \n, \e (the escape character) and \\ stand for
//                            themselves
//   eof                      the current source ends now
//   event <session>|<name>[|<value>]  raises an event ("-" session: none)
//   clear                    undoes every fail, openflag, cdevice,
//                            volumerange and reply line
//   resetstats               the sound and picture counters from 0
//   waverecord <file>        what is written to wave-out from now on is
//                            appended to <file> as chunks of a 4-byte tag
//                            and a little-endian uint32 size (no padding):
//                            "fmt " with the WAVEFORMATEX of each device
//                            opened, "data" with each block of samples
//                            handed to the device; "waverecord" alone stops
// The log holds one line per manager call and command ("[<session>] " in
// front when one was named) and "event [<session>] <name> <value>" per
// delivered event; CIPLSIM_LOG names a file that receives the same lines.
#pragma once

#include <windows.h>

extern "C" {

typedef HRESULT(__stdcall* CiplSimControlFn)(const wchar_t* line);
// The log lines joined by '\n' into buffer (zero-terminated within
// capacity); returns the units the whole log needs without the zero. The
// log holds the newest 4096 lines.
typedef int(__stdcall* CiplSimGetLogFn)(wchar_t* buffer, int capacity);
typedef void(__stdcall* CiplSimClearLogFn)();
// Adds a line of the caller's own (a test's notices) to the log.
typedef void(__stdcall* CiplSimAppendLogFn)(const wchar_t* line);
// Runs a command on the newest engine without logging it ("get videorect",
// "get position", "get videowindow": the handle it was given, in decimal).
typedef HRESULT(__stdcall* CiplSimQueryFn)(const wchar_t* command, wchar_t* reply, int capacity);
// "engines": live engines; "threads": running engine threads; "events":
// events delivered so far; "wakeups": times the engines' threads woke;
// "execute_us": microseconds spent inside Execute (the engine's side of
// every command, logging included); "audio_frames": sample frames wave-out
// has played; "audio_peak": the loudest sample written to it (16-bit
// units); "audio_volume": the wave-out volume last set (0 to 65535, -1
// none); "video_frames": pictures drawn into video windows.
typedef int(__stdcall* CiplSimStatFn)(const wchar_t* name);
}

inline constexpr char kCiplSimControlName[] = "CiplSimControl";
inline constexpr char kCiplSimGetLogName[] = "CiplSimGetLog";
inline constexpr char kCiplSimClearLogName[] = "CiplSimClearLog";
inline constexpr char kCiplSimAppendLogName[] = "CiplSimAppendLog";
inline constexpr char kCiplSimQueryName[] = "CiplSimQuery";
inline constexpr char kCiplSimStatName[] = "CiplSimStat";
