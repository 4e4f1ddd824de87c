// The media engine's manager interface, as "CiplMgr.dll" serves it.
//
// The library loads the engine at run time: LoadLibraryW("CiplMgr.dll"),
// the export "CoCreateCiplManager", and a call of it with the manager's
// CLSID and IID. The manager takes UTF-16 text commands through Execute and
// reports what happens through one event callback, which runs on the
// engine's own thread.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <cstdint>

// {BAFC14FC-8053-4848-A514-E2AB74DF0222}
inline constexpr GUID CLSID_CiplManager = {
    0xBAFC14FC, 0x8053, 0x4848, {0xA5, 0x14, 0xE2, 0xAB, 0x74, 0xDF, 0x02, 0x22}};
// {17706B13-8EAC-4666-AA59-ADCB859087B3}
inline constexpr GUID IID_ICiplManager = {
    0x17706B13, 0x8EAC, 0x4666, {0xAA, 0x59, 0xAD, 0xCB, 0x85, 0x90, 0x87, 0xB3}};

// The engine's event callback: (context, event id, record 1, record 2,
// session name, event name, value text). Everything it is handed is valid
// only during the call.
typedef void(__stdcall* CiplEventCallback)(void* context, int32_t eventId, void* record1,
                                           void* record2, const wchar_t* session,
                                           const wchar_t* eventName, const wchar_t* value);

// The id of SetSessionParam that hands the engine a session's video window;
// the values are three 32-bit ints {0, window handle, 0}.
constexpr int kCiplParamVideoWindow = 2;

// The escape character of the engine's replies (see ReplyTable).
constexpr wchar_t kCiplEscapeChar = 26;

struct ICiplManager : public IUnknown {
    // Once after creation: the engine escapes tab, line feed and the escape
    // character itself in its replies with `escape`.
    virtual HRESULT __stdcall SetEscapeChar(int reserved, wchar_t escape) = 0;
    // Stops the engine; harmless when repeated. No event arrives after it.
    virtual HRESULT __stdcall Shutdown(int reserved1, int reserved2) = 0;
    virtual HRESULT __stdcall OpenSession(int kind, const wchar_t* name, int reserved) = 0;
    virtual HRESULT __stdcall CloseSession(int kind, const wchar_t* name) = 0;
    // session null: the current (last selected) session.
    virtual HRESULT __stdcall SetSessionParam(const wchar_t* session, int paramId,
                                              const int32_t* values) = 0;
    // Runs one command. The reply, when asked for, is zero-terminated UTF-16
    // within `replyCapacity` units; `outValue` is an optional out value that
    // some commands set (open: non-zero when the source cannot be played).
    virtual HRESULT __stdcall Execute(const wchar_t* session, const wchar_t* command,
                                      wchar_t* reply, int replyCapacity, int32_t* outValue) = 0;
    virtual HRESULT __stdcall SetEventCallback(void* context, CiplEventCallback callback) = 0;
};

// The engine library's one export.
typedef HRESULT(__stdcall* CoCreateCiplManagerFn)(REFCLSID clsid, IUnknown* outer, DWORD context,
                                                  REFIID iid, void** out);

inline constexpr wchar_t kCiplEngineFileName[] = L"CiplMgr.dll";
inline constexpr char kCiplFactoryName[] = "CoCreateCiplManager";
inline constexpr wchar_t kCiplFactoryWideName[] = L"CoCreateCiplManager";
