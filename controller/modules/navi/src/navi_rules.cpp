#include "navi/navi_rules.h"

#include "common/settings_record.h"

namespace controller {

int32_t VolumeLevelForStep(int32_t step) {
    if (step < 1 || step > 5)
        return 0;
    return step * 2;
}

std::optional<int32_t> ScreenAfterResize(int32_t lParam) {
    switch (lParam) {
    case 0:
    case 1:
        return ipc::kScreenDmb;
    case 2:
        return ipc::kScreenNavigation;
    default:
        return std::nullopt;
    }
}

} // namespace controller
