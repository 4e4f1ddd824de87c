// The navigation link's small decisions, kept apart from the module so they
// are tested directly.
#pragma once

#include <cstdint>
#include <optional>

namespace controller {

// The system volume for a volume step of the navigation: 2, 4, 6, 8 or 10
// for steps 1 to 5, 0 for any other step.
int32_t VolumeLevelForStep(int32_t step);

// The current screen after the navigation's resize: the split DMB (8) for
// lParam 0 and 1, the navigation (9) for 2; none for any other value.
std::optional<int32_t> ScreenAfterResize(int32_t lParam);

} // namespace controller
