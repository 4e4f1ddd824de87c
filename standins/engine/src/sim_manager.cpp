#include "sim_manager.h"

#include "sim_control.h"

#include <chrono>
#include <string>

namespace ciplsim {

namespace {

std::wstring Quoted(const wchar_t* text) {
    return text != nullptr ? std::wstring(text) : std::wstring(L"null");
}

// Logs a manager call and answers with its injected fault, if any.
HRESULT LogCall(const std::wstring& call) {
    SimControl& control = SimControl::Instance();
    control.Log(call);
    return control.FailureFor(call);
}

} // namespace

HRESULT __stdcall SimManager::QueryInterface(REFIID iid, void** out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_ICiplManager))
        return E_NOINTERFACE;
    AddRef();
    *out = static_cast<ICiplManager*>(this);
    return S_OK;
}

ULONG __stdcall SimManager::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_refCount));
}

ULONG __stdcall SimManager::Release() {
    const LONG count = InterlockedDecrement(&m_refCount);
    if (count == 0) {
        SimControl::Instance().Log(L"Release");
        delete this;
    }
    return static_cast<ULONG>(count);
}

HRESULT __stdcall SimManager::SetEscapeChar(int reserved, wchar_t escape) {
    if (const HRESULT hr = LogCall(L"SetEscapeChar " + std::to_wstring(reserved) + L" " +
                                   std::to_wstring(static_cast<int>(escape))))
        return hr;
    m_engine.SetEscapeChar(escape);
    return S_OK;
}

HRESULT __stdcall SimManager::Shutdown(int reserved1, int reserved2) {
    LogCall(L"Shutdown " + std::to_wstring(reserved1) + L" " + std::to_wstring(reserved2));
    m_engine.Shutdown();
    return S_OK;
}

HRESULT __stdcall SimManager::OpenSession(int kind, const wchar_t* name, int reserved) {
    if (const HRESULT hr = LogCall(L"OpenSession " + std::to_wstring(kind) + L" " + Quoted(name) +
                                   L" " + std::to_wstring(reserved)))
        return hr;
    return m_engine.OpenSession(name);
}

HRESULT __stdcall SimManager::CloseSession(int kind, const wchar_t* name) {
    if (const HRESULT hr = LogCall(L"CloseSession " + std::to_wstring(kind) + L" " + Quoted(name)))
        return hr;
    return m_engine.CloseSession(name);
}

HRESULT __stdcall SimManager::SetSessionParam(const wchar_t* session, int paramId,
                                              const int32_t* values) {
    std::wstring call = L"SetSessionParam " + Quoted(session) + L" " + std::to_wstring(paramId);
    if (values != nullptr && paramId == kCiplParamVideoWindow)
        call += values[1] != 0 ? L" window" : L" no window";
    if (const HRESULT hr = LogCall(call))
        return hr;
    return m_engine.SetSessionParam(session, paramId, values);
}

HRESULT __stdcall SimManager::Execute(const wchar_t* session, const wchar_t* command,
                                      wchar_t* reply, int replyCapacity, int32_t* outValue) {
    if (command == nullptr)
        return E_POINTER;
    const std::wstring text = command;
    const std::wstring line =
        session != nullptr ? L"[" + std::wstring(session) + L"] " + text : text;
    const auto start = std::chrono::steady_clock::now();
    HRESULT hr = LogCall(line);
    if (hr == S_OK)
        hr = m_engine.Execute(session, text, reply, replyCapacity, outValue);
    SimControl::Instance().AddExecuteTime(std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count());
    return hr;
}

HRESULT __stdcall SimManager::SetEventCallback(void* context, CiplEventCallback callback) {
    if (const HRESULT hr = LogCall(L"SetEventCallback"))
        return hr;
    m_engine.SetEventCallback(context, callback);
    return S_OK;
}

} // namespace ciplsim
