// The one `MessageGlobal` of a GUI program and its start-up.
#pragma once

#include "ipc/message_global.h"

extern MessageGlobal g_MessageGlobal;

// Ids of "QARVI" and "CLOSE_DMB_APPLICATION", registered at start-up by
// every program that links MessageGlobal; only the DMB program acts on the
// second, and no program on the first.
extern UINT g_uiMsgQarvi;
extern UINT g_uiMsgCloseDmbApplication;

// The program's messaging start-up, called once at the top of its entry
// point before any window exists: registers "QARVI" and
// "CLOSE_DMB_APPLICATION", then g_MessageGlobal.init().
void InitMessageGlobal();
