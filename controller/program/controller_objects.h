// Every object of the controller, made in one place and brought up in a
// fixed order by StartController, before the frame exists.
#pragma once

#include "board_io.h"

#include "config_store.h"
#include "controller_hooks.h"
#include "main_gui_controller.h"
#include "module_chain.h"
#include "storage_probe.h"

#include "sound/wave_sound.h"
#include "common/settings_record.h"
#include "launcher/global.h"

class CMainFrame;

struct ControllerObjects {
    ipc::SettingsRecord settings;
    controller::ConfigStore configStore{settings};
    BoardIO board;
    controller::StorageProbe storage;
    controller::ControllerHooks hooks;
    controller::ModuleChain modules;
    controller::MainGUIController mainGui{settings, hooks};
    // The launcher and window control; none until it is wired to the
    // window cache and the process start.
    launcher::Global* global = nullptr;

    // Registered message ids.
    UINT msgGuiToController = 0;
    UINT msgControllerToGui = 0;
    UINT msgDeviceBroadcast = 0;
    UINT msgQarvi = 0;
    UINT msgCloseDmb = 0;
    UINT msgNaviBroadcast = 0;

    CMainFrame* frame = nullptr;

    // The key click; the remote keys play it, and the frame hands it the
    // wave-out notifications of its device.
    CWaveSound clickSound;
};

// The one set of controller objects.
ControllerObjects& Controller();

// The local hour 0-23, for the brightness rule.
int LocalHour();

// Brings the objects up in order: the settings applied to the board
// before anything else, then the message ids, then the modules in their
// slots. Runs before the frame is created.
void StartController(ControllerObjects& objects);
