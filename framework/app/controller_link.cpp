#include "app/controller_link.h"

#include "ipc/gui_message_global.h"

void PostToController(UINT code, LPARAM value) {
    g_MessageGlobal.postMessageToController(static_cast<int>(code), static_cast<int>(value));
}
