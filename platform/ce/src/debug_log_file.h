// The debug log file named by HEADUNIT_DEBUG_LOG, shared by every process.
#pragma once

#include <string>

namespace ce::detail {

// Appends the bytes in one write when HEADUNIT_DEBUG_LOG names a file; the
// variable is read on every call, so a test may set it at any time.
void AppendToDebugLog(const std::string& bytes);

} // namespace ce::detail
