// What the smoke window and its test agree on.
#pragma once

#include <windows.h>
#include <cstdint>

namespace smoke {

constexpr const wchar_t* kMessageName = L"HEADUNIT_SMOKE_MSG";
constexpr WPARAM kPingWParam = 7;
constexpr LPARAM kPingLParam = 9;
constexpr ULONG_PTR kRecordCode = 42;
constexpr DWORD kRecordSize = 1024;

// The record's bytes: a pattern in which every offset is distinguishable
// within 256 bytes and every block of 256 differs from the one before.
inline uint8_t RecordByte(DWORD offset) {
    return static_cast<uint8_t>((offset * 7 + offset / 256) & 0xFF);
}

// Exit codes of the smoke window when started with a title to check.
enum ExitCode : int {
    kExitOk = 0,
    kExitBadRecord = 2,
    kExitTimedOut = 3,
    kExitNoWindow = 4,
};

}  // namespace smoke
