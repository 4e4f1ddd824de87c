// The DMB program's command line: "1" for a normal start, "0" (or any text
// that is not a number other than 0) to start without the split view
// beside the navigation.
#pragma once

namespace dmb {

// The split-view start flag an argument leaves.
bool SplitViewAllowed(const wchar_t* argument);

} // namespace dmb
