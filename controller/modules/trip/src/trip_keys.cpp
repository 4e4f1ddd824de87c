#include "trip/trip_keys.h"

#include "common/fixed_messages.h"

namespace trip {

namespace {

namespace nav = ipc::navigation_command;
namespace tk = ipc::trip;

// Virtual-key codes the buttons stand for.
constexpr uint32_t kVkLeft = 37;
constexpr uint32_t kVkUp = 38;
constexpr uint32_t kVkRight = 39;
constexpr uint32_t kVkDown = 40;
constexpr uint32_t VkF(int n) {
    return 112 + static_cast<uint32_t>(n - 1);
}

TripAction Remote(uint32_t vk) {
    return {TripActionKind::kRemoteKey, vk, nullptr};
}

// Channel down or up on the DMB screen, else the previous or next track
// while a player runs, else nothing.
TripAction ChannelOrTrack(const TripContext& c, uint32_t dmbKey, uint32_t trackKey) {
    if (c.dmbKnown)
        return {TripActionKind::kDmbKey, dmbKey, nullptr};
    if (c.playerKnown)
        return Remote(trackKey);
    return {};
}

} // namespace

TripAction TripKeyAction(uint32_t key, const TripContext& c) {
    if (!c.tripOn)
        return {};
    switch (key) {
    case 112:
        return Remote(VkF(7)); // navigation
    case 113:
        return Remote(VkF(8)); // DMB
    case 114:
        return Remote(VkF(9)); // music
    case 115:
        return Remote(VkF(10)); // movie
    case 117:
        return Remote(VkF(11)); // the remote key only logs
    case 118:
        return ChannelOrTrack(c, kVkDown, VkF(15));
    case 119:
        return ChannelOrTrack(c, kVkUp, VkF(17));
    case 120:
        return Remote(kVkRight); // volume up
    case 121:
        return Remote(kVkLeft); // volume down
    case 125:
        return {TripActionKind::kLcdPower, 1, nullptr};
    case 126:
        return {TripActionKind::kLcdPower, 0, nullptr};
    case 127:
        return Remote(VkF(5)); // main menu
    case 141:
        return {TripActionKind::kMute, 1, nullptr};
    case 142:
        return {TripActionKind::kMute, 0, nullptr};
    case tk::WP_TLV_HOME:
        return {TripActionKind::kRemoteKey, VkF(24),
                "\n\nController recevied message: WP_TLV_HOME\n"};
    case tk::WP_TLV_CURRENT:
        return {TripActionKind::kNaviCommand, nav::WP_TLV_CURRENT,
                "\n\nController recevied message: WP_TLV_CURRENT\n"};
    case tk::WP_TLV_RECENT:
        return {TripActionKind::kNaviCommand, nav::WP_TLV_RECENT,
                "\n\nController recevied message: WP_TLV_RECENT\n"};
    case tk::WP_TLV_CANCELROUTE:
        return {TripActionKind::kNaviCommand, nav::WP_TLV_CANCELROUTE,
                "\n\nController recevied message: WP_TLV_CANCELROUTE\n"};
    default:
        return {};
    }
}

} // namespace trip
