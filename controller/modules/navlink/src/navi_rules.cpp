#include "navlink/navi_rules.h"

#include "common/message_codes.h"
#include "common/settings_record.h"

namespace navlink {

namespace c2g = ipc::controller_to_gui;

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

std::optional<uint32_t> DmbLayoutCode(int32_t layout) {
    switch (layout) {
    case ipc::kDmbLayoutNormal:
        return c2g::CONTROLLER_2_DMB_LAYOUT_NORMAL;
    case ipc::kDmbLayoutFull:
        return c2g::CONTROLLER_2_DMB_LAYOUT_FULL;
    case ipc::kDmbLayoutSplit:
        return c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT;
    case ipc::kDmbLayoutSplit2:
        return c2g::CONTROLLER_2_DMB_LAYOUT_SPLIT2;
    default:
        return std::nullopt;
    }
}

} // namespace navlink
