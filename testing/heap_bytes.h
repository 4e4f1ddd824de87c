// The bytes this process holds in its heaps, for tests that look for memory
// left behind: under Wine the private-bytes figures follow the pages in use,
// which freed blocks keep, while a walk of the heaps counts what is held.
#pragma once

#include <cstdint>
#include <optional>

namespace test_support {

// The busy bytes of every heap of this process (the process heap, the C
// library's and any other), the large blocks included; nothing when a heap
// cannot be walked.
std::optional<uint64_t> HeapBusyBytes();

} // namespace test_support
