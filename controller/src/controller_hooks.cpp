#include "controller_hooks.h"

#include "debug_log.h"

namespace controller {

void LogMissingHook(const char* name) {
    DebugLog("\n\nCONTROLLER___%s: not part of this build\n", name);
}

} // namespace controller
