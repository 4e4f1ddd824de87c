// The engine command channel: one wrapper per command text, each sent
// through ICiplManager::Execute. A null session addresses the engine's
// current session. Every wrapper returns an HRESULT: E_POINTER for a null
// manager or required argument, E_OUTOFMEMORY when the command text cannot
// be held, else the engine's result.
#pragma once

#include "avplay/cipl_manager.h"

#include <cstdint>

namespace avplay {

// Reply capacities, in UTF-16 units, as the callers ask for them.
constexpr int kOpenReplyUnits = 4096;
constexpr int kDeviceReplyUnits = 2080;
constexpr int kInfoReplyUnits = 260;
constexpr int kIntReplyUnits = 32;
constexpr int kRangeReplyUnits = 96;

// Formats and runs one command; the reply, when given, is always
// zero-terminated within its capacity afterwards.
HRESULT EngineExecute(ICiplManager* manager, const wchar_t* session, wchar_t* reply,
                      int replyCapacity, int32_t* outValue, const wchar_t* format, ...);

// "select session %ls"; the name is also the session argument.
HRESULT EngineSelectSession(ICiplManager* manager, const wchar_t* name);
// open %ls "%ls"; the out value is cleared first.
HRESULT EngineOpen(ICiplManager* manager, const wchar_t* session, const wchar_t* kind,
                   const wchar_t* path, wchar_t* reply, int replyCapacity, int32_t* outValue);
// close %ls "%ls", or "close" without kind and path.
HRESULT EngineClose(ICiplManager* manager, const wchar_t* session, const wchar_t* kind,
                    const wchar_t* path);
HRESULT EnginePlay(ICiplManager* manager, const wchar_t* session);
HRESULT EnginePause(ICiplManager* manager, const wchar_t* session);
HRESULT EngineResume(ICiplManager* manager, const wchar_t* session);
// start %ls "%ls", or "start %ls" without text.
HRESULT EngineStart(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                    const wchar_t* text);
// "stop %ls", or "stop" without name.
HRESULT EngineStop(ICiplManager* manager, const wchar_t* session, const wchar_t* name);
HRESULT EngineSelect(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                     int number);
// "get %ls" into an int (_wtoi of a 32-unit reply); 0 on success.
HRESULT EngineGetInt(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                     int* value);
// "get %ls" into the caller's buffer, whose first unit is cleared first.
HRESULT EngineGetText(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                      wchar_t* reply, int replyCapacity, int32_t* outValue);
HRESULT EngineSetInt(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                     int number);
HRESULT EngineSetText(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                      const wchar_t* text);
// "getrange %ls": minimum, maximum and step; E_FAIL unless all three are read
// (those that are read are filled in all the same).
HRESULT EngineGetRange(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                       int* minimum, int* maximum, int* step);
// "setarray %ls %ls"; the text is not quoted.
HRESULT EngineSetArray(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                       const wchar_t* text);
// "show %ls %d", or "show %ls" for a negative number; reply and capacity
// both or neither.
HRESULT EngineShow(ICiplManager* manager, const wchar_t* session, const wchar_t* name, int number,
                   wchar_t* reply, int replyCapacity, int32_t* outValue);
HRESULT EngineStoreService(ICiplManager* manager, const wchar_t* session, const wchar_t* folder);
HRESULT EngineRestoreService(ICiplManager* manager, const wchar_t* session, const wchar_t* folder);
HRESULT EngineCleanService(ICiplManager* manager, const wchar_t* session, const wchar_t* folder);

// The manager's other calls.
HRESULT EngineSetVideoWindow(ICiplManager* manager, const wchar_t* session, HWND window);
HRESULT EngineOpenSession(ICiplManager* manager, const wchar_t* name);
HRESULT EngineCloseSession(ICiplManager* manager, const wchar_t* name);
// The engine's result when negative, else 0.
HRESULT EngineSetEventCallback(ICiplManager* manager, void* context, CiplEventCallback callback);

} // namespace avplay
