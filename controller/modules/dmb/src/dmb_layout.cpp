#include "dmb/dmb_layout.h"

#include "common/message_codes.h"
#include "common/settings_record.h"

namespace controller {

namespace c2g = ipc::controller_to_gui;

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

} // namespace controller
