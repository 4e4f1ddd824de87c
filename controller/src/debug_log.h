// The controller's debug lines: printf-style, flushed at once so a line
// survives a crash and reaches a test that reads the output.
#pragma once

namespace controller {

void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace controller
