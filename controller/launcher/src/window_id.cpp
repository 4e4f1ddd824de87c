#include "launcher/window_id.h"

#include "common/window_titles.h"

namespace launcher {
namespace {

struct WindowName {
    const wchar_t* title;
    const char* shortName;
};

// In the order of WindowId.
constexpr WindowName kWindowNames[kWindowIdCount] = {
    {ipc::title::MAINSCREEN, "MAIN"},   {ipc::title::MUSIC, "MUSIC"},
    {ipc::title::MOVIE, "MOVIE"},       {ipc::title::PHOTO, "PHOTO"},
    {ipc::title::SETTING, "SETTING"},   {ipc::title::DMB, "DMB"},
    {ipc::title::SCREENSAVER, "SAVER"}, {ipc::title::REVGUIDE, "REVGUIDE"},
    {ipc::title::TELMO, "TELMO"},       {ipc::title::CONTROLLER, "CONTROLLER"},
    {ipc::title::POPUP, "POPUP"},       {ipc::title::NAVIGATION, "NAVI"},
    {ipc::title::SWIFTBAR, "SWIFTBAR"}, {ipc::title::UPGRADE, "UPGRADE"},
};

} // namespace

const wchar_t* TitleOf(WindowId id) {
    return kWindowNames[static_cast<int>(id)].title;
}

const char* ShortNameOf(WindowId id) {
    return kWindowNames[static_cast<int>(id)].shortName;
}

} // namespace launcher
