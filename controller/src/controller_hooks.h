// Where the controller's other modules join its start-up, its frame and
// its timers. Each hook stays empty until its module is part of the
// program; an empty hook is skipped with a debug line, so the start-up
// and every timer run the same with or without the module.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace controller {

struct ControllerHooks {
    // The media control object: created with the frame as its parent, so
    // the media events come to the frame; deleted with the frame.
    std::function<void(HWND frame)> launchMediaObject;
    std::function<void()> deleteMediaObject;
    // `SetVol` on the media object.
    std::function<void(int32_t volume)> setMediaVolume;
    // The storage watch thread, and the new probe when it reports a change;
    // the thread is stopped when the frame goes.
    std::function<void()> startStorageWatch;
    std::function<void(WPARAM, LPARAM)> storageChanged;
    std::function<void()> stopStorageWatch;
    // The controller's window cache: its own frame, and the settings record
    // copied to every cached window with a code.
    std::function<void(HWND frame)> cacheController;
    std::function<void(uint32_t code)> sendRecordToAll;
    // The screen-switch table for a "GUI_TO_CONTROLLER_MSG" code; it also
    // serves the display-panel, screen-saver and remote-key codes.
    std::function<void(WPARAM code, LPARAM argument)> screenSwitch;
    // The GPS port and the speed-dependent volume.
    std::function<void()> openGps;
    std::function<void()> startSpeedVolume;
    // A remote key's delayed action, by its timer.
    std::function<void(UINT_PTR timer)> remoteKeyAction;
    // The navigation's pending voice request (0 or 1).
    std::function<void(int32_t value)> sendVoiceRequest;
    // The media volume by who plays and whether voice guidance speaks.
    std::function<void()> applyMediaVolume;
    // A DMB layout 0-3 kept and told to the DMB program.
    std::function<void(int32_t mode)> setDmbLayout;
    // Which screen opened the upgrade question: 0 the main menu.
    std::function<void(int32_t origin)> setUpgradeOrigin;
};

// Runs a hook, or logs that its module is not there.
template <typename Hook, typename... Args>
void RunHook(const Hook& hook, const char* name, Args... args);

void LogMissingHook(const char* name);

template <typename Hook, typename... Args>
void RunHook(const Hook& hook, const char* name, Args... args) {
    if (hook)
        hook(args...);
    else
        LogMissingHook(name);
}

} // namespace controller
