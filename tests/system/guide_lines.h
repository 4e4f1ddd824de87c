// The parking guide lines as a person sees them on the running unit's
// screen: their window and the red of the near left line.
#pragma once

namespace system_test {

// The near left guide line shows in its red on the screen.
bool GuideLinesOnScreen();

// How many windows of guide lines there are.
int GuideLineWindows();

} // namespace system_test
