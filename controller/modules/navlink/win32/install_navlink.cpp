#include "install_navlink.h"

#include "win32_navlink_ports.h"

#include "navlink/dmb_controller.h"
#include "navlink/navi_controller.h"
#include "navlink/telmo_controller.h"

namespace navlink {

namespace {

struct NavLinkModules {
    NavLinkModules(controller::ControllerHooks& hooks, NavLinkWiring& wiring)
        : ports(hooks, wiring.store, std::move(wiring.setVolumeLevel)),
          navi(wiring.record, wiring.global, ports), dmb(wiring.record, wiring.global, ports),
          telmo(wiring.global, ports) {}

    Win32NavLinkPorts ports;
    NaviController navi;
    DMBController dmb;
    TelmoController telmo;
};

} // namespace

void InstallNavLink(controller::ControllerHooks& hooks, controller::ModuleChain& chain,
                    NavLinkWiring wiring) {
    auto* modules = new NavLinkModules(hooks, wiring);
    modules->navi.SetBroadcastMessage(wiring.msgNaviBroadcast);
    modules->dmb.SetGuiToControllerMessage(wiring.msgGuiToController);
    modules->telmo.SetGuiToControllerMessage(wiring.msgGuiToController);
    chain.Install(controller::ModuleSlot::kNavi, &modules->navi);
    chain.Install(controller::ModuleSlot::kTelmo, &modules->telmo);
    chain.Install(controller::ModuleSlot::kDmb, &modules->dmb);
    hooks.sendVoiceRequest = [modules](int32_t flag) { modules->navi.RequestVoiceGuide(flag); };
    hooks.applyMediaVolume = [modules] { modules->navi.ApplyMediaVolume(); };
    hooks.setDmbLayout = [modules](int32_t mode) { modules->dmb.SetLayout(mode); };
}

} // namespace navlink
