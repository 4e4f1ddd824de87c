// The windows the controller keeps in its window cache, and the titles it
// finds them by.
#pragma once

namespace launcher {

// One entry per handle of the controller's window cache.
enum class WindowId {
    Main,
    Music,
    Movie,
    Photo,
    Setting,
    Dmb,
    ScreenSaver,
    Revguide,
    Telmo,
    Controller,
    Popup,
    Navi,
    Swiftbar,
    Upgrade,
};

constexpr int kWindowIdCount = static_cast<int>(WindowId::Upgrade) + 1;

// The window title a cache entry is looked up by.
const wchar_t* TitleOf(WindowId id);

// A short upper-case name for logs and test records ("MAIN", "DMB", ...).
const char* ShortNameOf(WindowId id);

} // namespace launcher
