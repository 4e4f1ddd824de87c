// Joins the photo module to the controller: its slot in the module chain,
// its records through the window cache, its settings through the record's
// file.
#pragma once

#include "config_store.h"
#include "launcher/global.h"
#include "module_chain.h"

#include "common/settings_record.h"

#include <functional>

namespace picture {

struct PictureWiring {
    ipc::SettingsRecord& record;
    controller::ConfigStore& store;
    // The launcher, once it is part of the program.
    std::function<launcher::Global*()> global;
    UINT msgGuiToController; // "GUI_TO_CONTROLLER_MSG"
};

// Once, on the UI thread, before the frame exists. The module lives for
// the life of the process.
void InstallPicture(controller::ModuleChain& chain, PictureWiring wiring);

} // namespace picture
