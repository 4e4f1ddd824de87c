#include "install_screen_control.h"

#include "switch/switch_table.h"
#include "win32_global_primitives.h"

namespace screen_switch {

launcher::Global& InstallScreenControl(controller::ControllerHooks& hooks,
                                       ipc::SettingsRecord& record) {
    static launcher::Win32GlobalPrimitives primitives(controller::g_MessageGlobal, record);
    static launcher::Global global(primitives, record);
    static SwitchTable table(global);
    hooks.screenSwitch = [](WPARAM code, LPARAM argument) {
        table.Run(static_cast<uint32_t>(code), static_cast<int32_t>(argument));
    };
    return global;
}

} // namespace screen_switch
