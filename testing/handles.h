// The handles every process holds, from the system's list of handles
// (NtQuerySystemInformation), for tests and the soak that look for handles
// left behind: Wine answers GetProcessHandleCount with 0, but lists every
// handle with the process that holds it and its object's type.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace test_support {

struct HandleList {
    // Per process: all its handles, and how many of each object type
    // (by the type's index in the list).
    std::map<DWORD, uint64_t> counts;
    std::map<DWORD, std::map<uint8_t, uint64_t>> kinds;
    // One handle of each type: the process holding it and its value.
    std::map<uint8_t, std::pair<DWORD, uint16_t>> exampleOf;
};

// Every handle of the system now; nothing when the list cannot be read.
std::optional<HandleList> ListHandles();

// The handles this process holds now, from the list.
std::optional<uint64_t> OwnHandleCount();

// The name of an object type of the list ("Event", "File"), or "type N"
// when no handle of it can be looked at.
std::string HandleKindName(uint8_t type, const HandleList& list);

} // namespace test_support
