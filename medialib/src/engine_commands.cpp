#include "engine_commands.h"

#include "command_buffer.h"

#include <cstdarg>
#include <cstdlib>
#include <cwchar>

namespace avplay {

namespace {

HRESULT ExecuteV(ICiplManager* manager, const wchar_t* session, wchar_t* reply, int replyCapacity,
                 int32_t* outValue, const wchar_t* format, va_list args) {
    if (manager == nullptr)
        return E_POINTER;
    CommandBuffer command;
    const HRESULT formatted = command.FormatV(format, args);
    if (FAILED(formatted))
        return formatted;
    const HRESULT hr = manager->Execute(session, command.Text(), reply, replyCapacity, outValue);
    // The engine is trusted with the capacity, not with the terminator.
    if (reply != nullptr && replyCapacity > 0)
        reply[replyCapacity - 1] = 0;
    return hr;
}

} // namespace

HRESULT EngineExecute(ICiplManager* manager, const wchar_t* session, wchar_t* reply,
                      int replyCapacity, int32_t* outValue, const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const HRESULT hr = ExecuteV(manager, session, reply, replyCapacity, outValue, format, args);
    va_end(args);
    return hr;
}

HRESULT EngineSelectSession(ICiplManager* manager, const wchar_t* name) {
    if (name == nullptr)
        return EngineExecute(manager, nullptr, nullptr, 0, nullptr, L"select session");
    return EngineExecute(manager, name, nullptr, 0, nullptr, L"select session %ls", name);
}

HRESULT EngineOpen(ICiplManager* manager, const wchar_t* session, const wchar_t* kind,
                   const wchar_t* path, wchar_t* reply, int replyCapacity, int32_t* outValue) {
    if (kind == nullptr || path == nullptr)
        return E_POINTER;
    if (outValue != nullptr)
        *outValue = 0;
    return EngineExecute(manager, session, reply, replyCapacity, outValue, L"open %ls \"%ls\"",
                         kind, path);
}

HRESULT EngineClose(ICiplManager* manager, const wchar_t* session, const wchar_t* kind,
                    const wchar_t* path) {
    if (kind == nullptr || path == nullptr)
        return EngineExecute(manager, session, nullptr, 0, nullptr, L"close");
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"close %ls \"%ls\"", kind, path);
}

HRESULT EnginePlay(ICiplManager* manager, const wchar_t* session) {
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"play");
}

HRESULT EnginePause(ICiplManager* manager, const wchar_t* session) {
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"pause");
}

HRESULT EngineResume(ICiplManager* manager, const wchar_t* session) {
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"resume");
}

HRESULT EngineStart(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                    const wchar_t* text) {
    if (name == nullptr)
        return E_POINTER;
    if (text == nullptr)
        return EngineExecute(manager, session, nullptr, 0, nullptr, L"start %ls", name);
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"start %ls \"%ls\"", name, text);
}

HRESULT EngineStop(ICiplManager* manager, const wchar_t* session, const wchar_t* name) {
    if (name == nullptr)
        return EngineExecute(manager, session, nullptr, 0, nullptr, L"stop");
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"stop %ls", name);
}

HRESULT EngineSelect(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                     int number) {
    if (name == nullptr)
        return E_POINTER;
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"select %ls %d", name, number);
}

HRESULT EngineGetInt(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                     int* value) {
    if (name == nullptr || value == nullptr)
        return E_POINTER;
    wchar_t reply[kIntReplyUnits] = {};
    const HRESULT hr =
        EngineExecute(manager, session, reply, kIntReplyUnits, nullptr, L"get %ls", name);
    if (FAILED(hr))
        return hr;
    *value = _wtoi(reply);
    return S_OK;
}

HRESULT EngineGetText(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                      wchar_t* reply, int replyCapacity, int32_t* outValue) {
    if (name == nullptr)
        return E_POINTER;
    if (reply != nullptr && replyCapacity > 0)
        reply[0] = 0;
    const HRESULT hr =
        EngineExecute(manager, session, reply, replyCapacity, outValue, L"get %ls", name);
    return FAILED(hr) ? hr : S_OK;
}

HRESULT EngineSetInt(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                     int number) {
    if (name == nullptr)
        return E_POINTER;
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"set %ls %d", name, number);
}

HRESULT EngineSetText(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                      const wchar_t* text) {
    if (name == nullptr || text == nullptr)
        return E_POINTER;
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"set %ls \"%ls\"", name, text);
}

HRESULT EngineGetRange(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                       int* minimum, int* maximum, int* step) {
    if (name == nullptr || minimum == nullptr || maximum == nullptr || step == nullptr)
        return E_POINTER;
    wchar_t reply[kRangeReplyUnits] = {};
    const HRESULT hr =
        EngineExecute(manager, session, reply, kRangeReplyUnits, nullptr, L"getrange %ls", name);
    if (FAILED(hr))
        return hr;
    int values[3] = {*minimum, *maximum, *step};
    const int read = swscanf(reply, L"%d %d %d", &values[0], &values[1], &values[2]);
    *minimum = values[0];
    *maximum = values[1];
    *step = values[2];
    return read == 3 ? S_OK : E_FAIL;
}

HRESULT EngineSetArray(ICiplManager* manager, const wchar_t* session, const wchar_t* name,
                       const wchar_t* text) {
    if (name == nullptr || text == nullptr)
        return E_POINTER;
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"setarray %ls %ls", name, text);
}

HRESULT EngineShow(ICiplManager* manager, const wchar_t* session, const wchar_t* name, int number,
                   wchar_t* reply, int replyCapacity, int32_t* outValue) {
    if (name == nullptr || (reply == nullptr) != (replyCapacity <= 0))
        return E_POINTER;
    if (reply != nullptr)
        reply[0] = 0;
    if (number < 0)
        return EngineExecute(manager, session, reply, replyCapacity, outValue, L"show %ls", name);
    return EngineExecute(manager, session, reply, replyCapacity, outValue, L"show %ls %d", name,
                         number);
}

HRESULT EngineStoreService(ICiplManager* manager, const wchar_t* session, const wchar_t* folder) {
    if (folder == nullptr)
        return E_POINTER;
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"storeservice \"%ls\"", folder);
}

HRESULT EngineRestoreService(ICiplManager* manager, const wchar_t* session, const wchar_t* folder) {
    if (folder == nullptr)
        return E_POINTER;
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"restoreservice \"%ls\"", folder);
}

HRESULT EngineCleanService(ICiplManager* manager, const wchar_t* session, const wchar_t* folder) {
    if (folder == nullptr)
        return E_POINTER;
    return EngineExecute(manager, session, nullptr, 0, nullptr, L"cleanservice \"%ls\"", folder);
}

HRESULT EngineSetVideoWindow(ICiplManager* manager, const wchar_t* session, HWND window) {
    if (manager == nullptr)
        return E_POINTER;
    // Window handles are 32-bit significant, so one travels in an int.
    const int32_t values[3] = {0, static_cast<int32_t>(HandleToLong(window)), 0};
    return manager->SetSessionParam(session, kCiplParamVideoWindow, values);
}

HRESULT EngineOpenSession(ICiplManager* manager, const wchar_t* name) {
    if (manager == nullptr || name == nullptr)
        return E_POINTER;
    return manager->OpenSession(1, name, 0);
}

HRESULT EngineCloseSession(ICiplManager* manager, const wchar_t* name) {
    if (manager == nullptr || name == nullptr)
        return E_POINTER;
    return manager->CloseSession(1, name);
}

HRESULT EngineSetEventCallback(ICiplManager* manager, void* context, CiplEventCallback callback) {
    if (manager == nullptr)
        return E_POINTER;
    const HRESULT hr = manager->SetEventCallback(context, callback);
    return FAILED(hr) ? hr : S_OK;
}

} // namespace avplay
