// The exports of the simulated "CiplMgr.dll": the engine's factory and the
// simulator's test controls (ciplsim/ciplsim_control.h).
#include "ciplsim/ciplsim_control.h"
#include "sim_control.h"
#include "sim_manager.h"

#include <new>

using namespace ciplsim;

extern "C" __declspec(dllexport) HRESULT
    __stdcall CoCreateCiplManager(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                                  void** out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_CiplManager))
        return CLASS_E_CLASSNOTAVAILABLE;
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    if (const HRESULT hr = SimControl::Instance().FailureFor(L"CoCreateCiplManager"))
        return hr;
    auto* manager = new (std::nothrow) SimManager();
    if (manager == nullptr)
        return E_OUTOFMEMORY;
    const HRESULT hr = manager->QueryInterface(iid, out);
    manager->Release();
    return hr;
}

extern "C" __declspec(dllexport) HRESULT __stdcall CiplSimControl(const wchar_t* line) {
    if (line == nullptr)
        return E_POINTER;
    return SimControl::Instance().Apply(line);
}

extern "C" __declspec(dllexport) int __stdcall CiplSimGetLog(wchar_t* buffer, int capacity) {
    const std::wstring text = SimControl::Instance().LogText();
    if (buffer != nullptr && capacity > 0) {
        const size_t units = text.size() < static_cast<size_t>(capacity - 1)
                                 ? text.size()
                                 : static_cast<size_t>(capacity - 1);
        wmemcpy(buffer, text.data(), units);
        buffer[units] = 0;
    }
    return static_cast<int>(text.size());
}

extern "C" __declspec(dllexport) void __stdcall CiplSimClearLog() {
    SimControl::Instance().ClearLog();
}

extern "C" __declspec(dllexport) void __stdcall CiplSimAppendLog(const wchar_t* line) {
    if (line != nullptr)
        SimControl::Instance().Log(line);
}

extern "C" __declspec(dllexport) HRESULT
    __stdcall CiplSimQuery(const wchar_t* command, wchar_t* reply, int capacity) {
    SimEngine* engine = SimControl::Instance().NewestEngine();
    if (engine == nullptr)
        return E_FAIL;
    if (command == nullptr)
        return E_POINTER;
    return engine->Execute(nullptr, command, reply, capacity, nullptr);
}

extern "C" __declspec(dllexport) int __stdcall CiplSimStat(const wchar_t* name) {
    if (name == nullptr)
        return -1;
    return SimControl::Instance().Stat(name);
}
