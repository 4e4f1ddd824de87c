// The handles a process holds, for tests and the soak that look for
// handles left behind. Wine answers GetProcessHandleCount with 0, so each
// handle value is asked for in turn. The system's list of every handle
// (NtQuerySystemInformation) is not used: Wine 8's server, building it,
// walks past the end of the empty handle table of a process that has just
// connected and crashes, ending every program of the session.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace test_support {

struct ProcessHandles {
    uint64_t count = 0;
    // How many of each object type, by the type's name ("Event", "File");
    // "unknown" for a handle whose object could not be looked at.
    std::map<std::string, uint64_t> kinds;
};

// The handles of process `processId` now (this process too); nothing when
// the process cannot be looked into.
std::optional<ProcessHandles> HandlesOf(DWORD processId);

// How many handles this process holds now.
std::optional<uint64_t> OwnHandleCount();

} // namespace test_support
