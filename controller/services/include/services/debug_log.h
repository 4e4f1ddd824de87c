// The controller's debug lines: printf-style texts, written through the
// kernel debug print so each line lands whole and unbuffered.
#pragma once

namespace controller {

void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace controller
