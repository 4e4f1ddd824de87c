// The controller's media playback: the one media control object and the
// music and movie modules over it, joined to the start-up (the object is
// created with the frame and deleted with it, hooks launchMediaObject and
// deleteMediaObject), to the module chain (slots kMusic and kMovie) and to
// the navigation link's volume policy (setMediaVolume gives it the media
// volume; applyMediaVolume, which it fills, follows a player's volume).
#pragma once

#include "media/avplay_media_player.h"
#include "media/message_global_peers.h"
#include "media/movie_controller.h"
#include "media/music_controller.h"

#include "controller_hooks.h"
#include "module_chain.h"

#include <functional>

namespace controller {

struct MediaWiring {
    ipc::SettingsRecord& record;
    std::function<launcher::Global*()> global;
    UINT guiToController;
};

struct MediaModules {
    MediaModules(const ControllerHooks& hooks, MediaWiring wiring);

    AvplayMediaPlayer player;
    MessageGlobalPeers peers;
    MusicController music;
    MovieController movie;
};

// On the UI thread, before the frame exists; lives for the process.
MediaModules& InstallMediaModules(ControllerHooks& hooks, ModuleChain& chain, MediaWiring wiring);

} // namespace controller
