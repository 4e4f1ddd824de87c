// The remote control's keys as the controller reads them: what each
// virtual-key code does, the one-shot timers that collapse a burst of one
// key into one action, the DMB layout the layout keys step to, and what the
// navigation key does on each screen. Plain tables, tested directly.
#pragma once

#include "common/peer_window.h"
#include "common/settings_record.h"

#include <cstdint>
#include <optional>

namespace remote {

// Virtual-key codes of the remote control.
namespace vk {
constexpr uint32_t kLeft = 37;
constexpr uint32_t kUp = 38;
constexpr uint32_t kRight = 39;
constexpr uint32_t kDown = 40;
constexpr uint32_t kSelect = 41;
constexpr uint32_t kHelp = 47;
constexpr uint32_t kF1 = 112;
// F2 to F24 follow F1.
constexpr uint32_t F(int n) {
    return kF1 + static_cast<uint32_t>(n - 1);
}
} // namespace vk

enum class KeyAction {
    kPrintOnly,
    kTimer,          // the key's action runs when its timer fires
    kNaviVoiceOn,    // the navigation in front, voice guidance on request
    kNaviVoiceOff,   // the navigation in front, voice guidance off
    kBrightnessDown, // at once
    kBrightnessUp,   // at once
    kLayoutA,        // at once
    kLayoutB,        // at once
    kMediaKey,       // a media code sent to every top-level window
    kFmTransmitter,  // the FM transmitter toggled
};

struct RemoteKey {
    uint32_t code;
    // The key's name in the log ("VK_F9").
    const char* name;
    KeyAction action;
    // kTimer: the timer's id on the frame.
    uint32_t timer;
    // Dropped while the warning before the DMB is on the screen.
    bool droppedByDmbWarning;
    // kMediaKey: the "CONTROLLER_TO_GUI_MSG" code.
    uint32_t mediaCode;
};

// The key of a virtual-key code; nullptr for a code outside the table.
const RemoteKey* FindRemoteKey(uint32_t code);

// What each key timer starts, and its period: 100 ms for the volume and
// mute keys, 600 ms for the screen keys and the popup's answer.
enum class TimerAction {
    kVolumeUp,
    kVolumeDown,
    kMuteToggle,
    kNavigation,
    kMainMenu,
    kDmb,
    kMusic,
    kMovie,
    kPhoto,
    kBack,
    kPopupAnswer,
};

struct RemoteTimer {
    uint32_t id;
    uint32_t periodMs;
    TimerAction action;
};

// The timer with this id; nullptr for one that is no key's.
const RemoteTimer* FindRemoteTimer(uint32_t id);

// The DMB layout after a layout key (A or B). Without the navigation the
// keys toggle between the normal layout and full screen, remembering the
// last choice in nDmbFullToggle; beside the navigation they cycle through
// full screen and the two split layouts, telling the navigation first when
// the DMB comes over or goes away from the map.
struct LayoutStep {
    int32_t layout;
    int32_t fullToggle;
    // NAV_DMB_OVER or NAV_DMB_AWAY, sent before the layout.
    std::optional<uint32_t> naviCommand;
};

std::optional<LayoutStep> LayoutAfterKey(bool keyA, bool withNavigation, int32_t layout,
                                         int32_t fullToggle);

// The navigation key while the navigation is not running, by the current
// screen: the popup for a write-locked SD card, the popup for a navigation
// that cannot start and the window hidden with it.
struct NaviKeyScreen {
    int32_t screen;
    int32_t lockedKind;
    int32_t unavailableKind;
    // The window hidden with the unavailable popup; none for the AV input.
    std::optional<ipc::PeerWindow> hidden;
};

// The row of a current screen; nullptr for a screen the key ignores.
const NaviKeyScreen* FindNaviKeyScreen(int32_t screen);

} // namespace remote
