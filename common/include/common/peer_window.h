// The windows of the unit's programs that the controller and the GUI
// programs keep in their window caches, each with the title it is found
// by (FindWindowW, no class) and a short upper-case name for logs.
#pragma once

namespace ipc {

// In the order of MessageGlobal's handle members.
enum class PeerWindow {
    kMain,        // "MAINSCREEN_WINDOW"
    kMusic,       // "MUSIC_WINDOW"
    kMovie,       // "MOVIE_WINDOW"
    kPhoto,       // "PHOTO_WINDOW"
    kSetting,     // "SETTING_WINDOW", the settings program
    kDmb,         // "DMB_WINDOW"
    kScreenSaver, // "SCREENSAVER"
    kRevguide,    // "PAVO_PARK_LINE", the parking guide lines
    kTelmo,       // "TELMO_WINDOW", the AV input
    kController,  // "CONTROLLER"
    kPopup,       // "POPUP", looked up by the controller only
    kNavi,        // "QARVI", the navigation program
    kSwiftbar,    // "SWIFTBAR_WINDOW", the quick bar
    kUpgrade,     // "UPGRADE_WINDOW", looked up by the controller only
};
constexpr int kPeerWindowCount = static_cast<int>(PeerWindow::kUpgrade) + 1;

// The title a peer is found by.
const wchar_t* PeerTitle(PeerWindow peer);

// A short upper-case name for logs and test records ("MAIN", "NAVI", ...).
const char* PeerShortName(PeerWindow peer);

} // namespace ipc
