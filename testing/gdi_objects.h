// The GDI objects a process holds, read from outside it, for tests and the
// soak that look for bitmaps, DCs and brushes left behind: Wine answers
// GetGuiResources with 0, but keeps a GDI handle table per process (where
// Windows shares one), which the process's PEB points to.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace test_support {

// The entries in use of the GDI handle table of `process` (opened with
// PROCESS_QUERY_INFORMATION and PROCESS_VM_READ); nothing when the table
// cannot be read.
std::optional<uint64_t> GdiHandleTableCount(HANDLE process);

} // namespace test_support
