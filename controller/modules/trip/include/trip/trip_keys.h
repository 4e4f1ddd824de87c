// The trip program's buttons as the controller reads them: which remote
// key, direct action or navigation command each button stands for. The
// trip program's keys act only while the trip setting is on. A plain
// table, tested directly; the trip link acts on what it gives.
#pragma once

#include "common/settings_record.h"

#include <cstdint>

namespace trip {

enum class TripActionKind {
    kNone,       // an unknown button, or the trip off
    kRemoteKey,  // as if the remote control sent this key
    kDmbKey,     // the key posted to the DMB window, which moves its channel cursor
    kLcdPower,   // the display panel on or off
    kMute,       // mute set on or off (not toggled)
    kNaviCommand // a command to the navigation window
};

struct TripAction {
    TripActionKind kind = TripActionKind::kNone;
    // kRemoteKey, kDmbKey: the virtual-key code; kLcdPower, kMute: 1 on,
    // 0 off; kNaviCommand: the command.
    uint32_t value = 0;
    // The navigation buttons: the line the controller logs first.
    const char* line = nullptr;

    bool operator==(const TripAction& o) const { return kind == o.kind && value == o.value; }
};

// What the windows that decide the channel and track buttons are doing.
struct TripContext {
    bool tripOn = false;      // the record's bTripOn
    bool dmbKnown = false;    // the DMB window is cached
    bool playerKnown = false; // the music or the movie window is cached
};

// The action of a trip button (the wParam of WM_RVK_KEY_PRESSED).
TripAction TripKeyAction(uint32_t key, const TripContext& context);

} // namespace trip
