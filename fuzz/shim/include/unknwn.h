// IUnknown, for the readers' COM-style interfaces.
#pragma once

#include <windows.h>

struct IUnknown {
    virtual HRESULT __stdcall QueryInterface(REFIID iid, void** out) = 0;
    virtual ULONG __stdcall AddRef() = 0;
    virtual ULONG __stdcall Release() = 0;
    virtual ~IUnknown() = default;
};
