#include "ipc/gui_message_global.h"

#include "common/message_names.h"

MessageGlobal g_MessageGlobal;
UINT g_uiMsgQarvi = 0;
UINT g_uiMsgCloseDmbApplication = 0;

void InitMessageGlobal() {
    g_uiMsgQarvi = RegisterWindowMessageW(ipc::message_name::QARVI);
    g_uiMsgCloseDmbApplication = RegisterWindowMessageW(ipc::message_name::CLOSE_DMB_APPLICATION);
    g_MessageGlobal.init();
}
