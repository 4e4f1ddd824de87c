#include "avplay/ref_counted.h"

CRefCounted::CRefCounted() : m_nRefCount(1), m_pControllingObject(this) {}

CRefCounted::~CRefCounted() = default;

HRESULT __stdcall CRefCounted::QueryInterface(REFIID iid, void** out) {
    if (out == nullptr)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown))
        return ReturnInterface(this, out);
    if (IUnknown* itf = OwnInterface(iid))
        return ReturnInterface(itf, out);
    return E_NOINTERFACE;
}

ULONG __stdcall CRefCounted::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_nRefCount));
}

ULONG __stdcall CRefCounted::Release() {
    const LONG count = InterlockedDecrement(&m_nRefCount);
    if (count <= 0)
        delete this;
    return static_cast<ULONG>(count < 0 ? 0 : count);
}

HRESULT CRefCounted::ReturnInterface(IUnknown* itf, void** out) {
    itf->AddRef();
    *out = itf;
    return S_OK;
}
