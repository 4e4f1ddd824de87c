// What the CE layer's device tests and their test driver DLL agree on.
//
// The DLL serves two prefixes: "TST", a working device, and "FAI", whose
// XXX_Init fails. Every entry point of TST writes one debug line
// (NKDbgPrintfW), so a test that sets HEADUNIT_DEBUG_LOG sees the order of
// the driver's calls.
#pragma once

#include <windows.h>

namespace test_driver {

constexpr wchar_t kDllName[] = L"ce_test_driver.dll";

// Output = the input bytes in reverse order.
constexpr DWORD kIoctlReverse = 0x222800;
// No input; output = the double 12.5 (as the GPS port's ground speed).
constexpr DWORD kIoctlSpeed = 0x1B2050;
// No input; output = the bytes of the last write through this handle.
constexpr DWORD kIoctlLastWrite = 0x222808;

// Reads return at most this many bytes, byte i of a read being
// ReadByte(i).
constexpr DWORD kMaxRead = 64;
inline BYTE ReadByte(DWORD i) {
    return static_cast<BYTE>(i * 7 + 1);
}

// The error of a second open while an open with share mode 0 exists.
constexpr DWORD kExclusiveError = ERROR_SHARING_VIOLATION;

} // namespace test_driver
