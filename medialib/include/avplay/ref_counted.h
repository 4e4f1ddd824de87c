// The reference-counted base of the library's COM-style objects: the media
// control object and the video window objects. No aggregation is used, so
// the controlling object is the object itself.
#pragma once

#include <windows.h>
#include <unknwn.h>

class CRefCounted : public IUnknown {
  public:
    CRefCounted();
    CRefCounted(const CRefCounted&) = delete;
    CRefCounted& operator=(const CRefCounted&) = delete;

    // E_POINTER for a null out; IUnknown hands out the object, the class's
    // own interface (OwnInterface) that interface, anything else
    // E_NOINTERFACE.
    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override;
    ULONG __stdcall AddRef() override;
    // Deletes the object when the count falls to 0 or below.
    ULONG __stdcall Release() override;
    virtual ~CRefCounted();

    LONG RefCount() const { return m_nRefCount; }

  protected:
    // AddRef, store the pointer, 0.
    virtual HRESULT ReturnInterface(IUnknown* itf, void** out);
    // The interface that the derived class serves for iid, or null.
    virtual IUnknown* OwnInterface(REFIID iid) { return nullptr; }

    volatile LONG m_nRefCount;
    IUnknown* m_pControllingObject;
};
