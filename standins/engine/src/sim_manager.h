// SimManager: the ICiplManager that CoCreateCiplManager hands out, over
// one SimEngine. It logs every call and applies the injected faults.
#pragma once

#include "avplay/cipl_manager.h"
#include "sim_engine.h"

namespace ciplsim {

class SimManager : public ICiplManager {
  public:
    SimManager() = default;
    virtual ~SimManager() = default;

    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
    ULONG __stdcall AddRef() override;
    ULONG __stdcall Release() override;

    HRESULT __stdcall SetEscapeChar(int reserved, wchar_t escape) override;
    HRESULT __stdcall Shutdown(int reserved1, int reserved2) override;
    HRESULT __stdcall OpenSession(int kind, const wchar_t* name, int reserved) override;
    HRESULT __stdcall CloseSession(int kind, const wchar_t* name) override;
    HRESULT __stdcall SetSessionParam(const wchar_t* session, int paramId,
                                      const int32_t* values) override;
    HRESULT __stdcall Execute(const wchar_t* session, const wchar_t* command, wchar_t* reply,
                              int replyCapacity, int32_t* outValue) override;
    HRESULT __stdcall SetEventCallback(void* context, CiplEventCallback callback) override;

    SimEngine& Engine() { return m_engine; }

  private:
    volatile LONG m_refCount = 1;
    SimEngine m_engine;
};

} // namespace ciplsim
