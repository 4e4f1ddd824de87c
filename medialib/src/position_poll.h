// When the position timer looks at the engine's clock next.
#pragma once

#include <windows.h>

namespace avplay {

// How long after the engine's clock passes a whole second the timer looks:
// a tick that comes late by up to most of a second still sees each second
// once.
constexpr int kPositionPollPhaseMs = 200;

// The delay from a poll that read positionMs to the one that reads the
// next whole second, kPositionPollPhaseMs into it; a second for a position
// below 0, which is not reported.
UINT PositionPollDelayMs(int positionMs);

} // namespace avplay
