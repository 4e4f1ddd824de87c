#include "media/media_modules.h"

namespace controller {

MediaModules::MediaModules(const ControllerHooks& hooks, MediaWiring wiring)
    : peers(g_MessageGlobal),
      music({wiring.record, player, peers, hooks, wiring.global, wiring.guiToController}),
      movie({wiring.record, player, peers, hooks, wiring.global, wiring.guiToController}) {}

MediaModules& InstallMediaModules(ControllerHooks& hooks, ModuleChain& chain, MediaWiring wiring) {
    // Never destroyed: the frame deletes the media object, and the modules
    // stay in the chain for the life of the process.
    auto* modules = new MediaModules(hooks, std::move(wiring));
    hooks.launchMediaObject = [modules](HWND frame) { modules->player.Launch(frame); };
    hooks.deleteMediaObject = [modules] { modules->player.Destroy(); };
    hooks.setMediaVolume = [modules](int level) { modules->player.SetVol(level); };
    chain.Install(ModuleSlot::kMusic, &modules->music);
    chain.Install(ModuleSlot::kMovie, &modules->movie);
    return *modules;
}

} // namespace controller
