#include "common/peer_window.h"

#include "common/window_titles.h"

namespace ipc {
namespace {

struct PeerName {
    PeerWindow peer;
    const wchar_t* title;
    const char* shortName;
};

constexpr PeerName kPeerNames[] = {
    {PeerWindow::kMain, title::MAINSCREEN, "MAIN"},
    {PeerWindow::kMusic, title::MUSIC, "MUSIC"},
    {PeerWindow::kMovie, title::MOVIE, "MOVIE"},
    {PeerWindow::kPhoto, title::PHOTO, "PHOTO"},
    {PeerWindow::kSetting, title::SETTING, "SETTING"},
    {PeerWindow::kDmb, title::DMB, "DMB"},
    {PeerWindow::kScreenSaver, title::SCREENSAVER, "SAVER"},
    {PeerWindow::kRevguide, title::REVGUIDE, "REVGUIDE"},
    {PeerWindow::kTelmo, title::TELMO, "TELMO"},
    {PeerWindow::kController, title::CONTROLLER, "CONTROLLER"},
    {PeerWindow::kPopup, title::POPUP, "POPUP"},
    {PeerWindow::kNavi, title::NAVIGATION, "NAVI"},
    {PeerWindow::kSwiftbar, title::SWIFTBAR, "SWIFTBAR"},
    {PeerWindow::kUpgrade, title::UPGRADE, "UPGRADE"},
};
static_assert(sizeof kPeerNames / sizeof kPeerNames[0] == kPeerWindowCount);

constexpr bool InEnumOrder() {
    for (int i = 0; i < kPeerWindowCount; ++i)
        if (static_cast<int>(kPeerNames[i].peer) != i)
            return false;
    return true;
}
static_assert(InEnumOrder(), "one row per window, in the order of PeerWindow");

} // namespace

const wchar_t* PeerTitle(PeerWindow peer) {
    return kPeerNames[static_cast<int>(peer)].title;
}

const char* PeerShortName(PeerWindow peer) {
    return kPeerNames[static_cast<int>(peer)].shortName;
}

} // namespace ipc
